# The program carries its fonts: they come from Debian's font packages, are placed into
# share/kelvora/fonts at build time and are loaded from bytes at start-up. Plain font files
# are copied; from the CJK collections only the Simplified Chinese face is kept (cut out by
# kelvora-fontcut), so start-up maps one face instead of reading four.
set(KELVORA_FONT_COPIES
  "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Light.ttf"
  "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"
  "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"
  "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf")
set(KELVORA_FONT_CUTS
  "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc|NotoSansCJKsc-Regular.otf"
  "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc|NotoSansCJKsc-Bold.otf")
set(KELVORA_CJK_FAMILY "Noto Sans CJK SC")

set(KELVORA_FONT_OUTPUTS "")
foreach(font ${KELVORA_FONT_COPIES})
  if(NOT EXISTS "${font}")
    message(FATAL_ERROR "Font ${font} is missing: run scripts/bootstrap")
  endif()
  get_filename_component(font_name "${font}" NAME)
  set(out "${KELVORA_OUTPUT_SHARE}/fonts/${font_name}")
  add_custom_command(OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${font}" "${out}"
    DEPENDS "${font}" COMMENT "Bundling font ${font_name}" VERBATIM)
  list(APPEND KELVORA_FONT_OUTPUTS "${out}")
endforeach()
foreach(cut ${KELVORA_FONT_CUTS})
  string(REPLACE "|" ";" cut "${cut}")
  list(GET cut 0 collection)
  list(GET cut 1 face_name)
  if(NOT EXISTS "${collection}")
    message(FATAL_ERROR "Font ${collection} is missing: run scripts/bootstrap")
  endif()
  set(out "${KELVORA_OUTPUT_SHARE}/fonts/${face_name}")
  add_custom_command(OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${KELVORA_OUTPUT_SHARE}/fonts"
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:kelvora-fontcut> "${collection}" "${KELVORA_CJK_FAMILY}" "${out}"
    DEPENDS "${collection}" kelvora-fontcut COMMENT "Cutting ${face_name} out of its collection" VERBATIM)
  list(APPEND KELVORA_FONT_OUTPUTS "${out}")
endforeach()
add_custom_target(kelvora_fonts ALL DEPENDS ${KELVORA_FONT_OUTPUTS})
