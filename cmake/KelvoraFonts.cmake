# The program carries its fonts: they are copied from Debian's font packages into
# share/kelvora/fonts at build time and loaded from bytes at start-up.
set(KELVORA_FONT_SOURCES
  "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
  "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
  "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Light.ttf"
  "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"
  "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"
  "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf")

set(KELVORA_FONT_OUTPUTS "")
foreach(font ${KELVORA_FONT_SOURCES})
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
add_custom_target(kelvora_fonts ALL DEPENDS ${KELVORA_FONT_OUTPUTS})
