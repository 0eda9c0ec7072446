# Installing Kelvora as a desktop program (`cmake --install`) and its Debian package (CPack,
# the `package` target, scripts/package).
#
# The installed layout is the build's: bin/kelvora and bin/kelvora-cli beside share/kelvora/,
# which the programs find from their own folder (../share/kelvora), so the same binaries run
# from the build tree, from /usr and from an unpacked package anywhere. Beside them go the
# desktop entry, the icon, the AppStream metadata, the scene file type, the manual pages and the
# bash completion, all made from the sources in packaging/ and the programs' help texts.

# The name of the desktop program in the desktop's registries (entry, icon, metadata, window).
set(KELVORA_APP_ID "example.kelvora.Kelvora")
# The day the version in project() was released (the AppStream metadata's release entry).
set(KELVORA_RELEASE_DATE "2026-12-14")

target_compile_definitions(kelvora PRIVATE KELVORA_APP_ID="${KELVORA_APP_ID}")

set(desktop_out "${CMAKE_BINARY_DIR}/desktop")
configure_file("${PROJECT_SOURCE_DIR}/packaging/kelvora.desktop.in" "${desktop_out}/${KELVORA_APP_ID}.desktop" @ONLY)
configure_file("${PROJECT_SOURCE_DIR}/packaging/kelvora.metainfo.xml.in"
               "${desktop_out}/${KELVORA_APP_ID}.metainfo.xml" @ONLY)

# The package's changelog, in Debian's format and compressed as Debian keeps it.
execute_process(COMMAND date -u -R -d "${KELVORA_RELEASE_DATE}" OUTPUT_VARIABLE KELVORA_RELEASE_DATE_RFC2822
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file("${PROJECT_SOURCE_DIR}/packaging/changelog.in" "${desktop_out}/changelog" @ONLY)
add_custom_command(
  OUTPUT "${desktop_out}/changelog.gz"
  COMMAND gzip -9nkf "${desktop_out}/changelog"
  DEPENDS "${desktop_out}/changelog"
  VERBATIM)

# The 256 px icon, drawn from its SVG by the asset compiler's renderer.
set(icon_svg "${PROJECT_SOURCE_DIR}/packaging/kelvora-icon.svg")
set(icon_png "${desktop_out}/${KELVORA_APP_ID}.png")
add_custom_command(
  OUTPUT "${icon_png}"
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:kelvora-assets> --svg "${icon_svg}" --size 256 --png "${icon_png}"
  DEPENDS "${icon_svg}" kelvora-assets
  COMMENT "Drawing the 256 px application icon"
  VERBATIM)

# Manual pages and the bash completion, made from the help texts the programs print.
set(help_pages_script "${PROJECT_SOURCE_DIR}/cmake/help_pages.cmake")
set(help_pages_inputs "${help_pages_script}" "${PROJECT_SOURCE_DIR}/cmake/write_if_changed.cmake")
set(desktop_outputs "${icon_png}" "${desktop_out}/changelog.gz")
foreach(program kelvora kelvora-cli)
  if(program STREQUAL "kelvora")
    set(help "${PROJECT_SOURCE_DIR}/src/app/main/kelvora.help")
  else()
    set(help "${PROJECT_SOURCE_DIR}/src/cli/kelvora-cli.help")
  endif()
  set(page "${desktop_out}/${program}.1")
  # Compressed as Debian keeps manual pages: gzip -9n leaves no name or time in the file.
  add_custom_command(
    OUTPUT "${page}.gz"
    COMMAND ${CMAKE_COMMAND} -DMODE=man "-DHELP=${help}" "-DOUT=${page}" -DPROGRAM=${program}
            -DVERSION=${PROJECT_VERSION} -P "${help_pages_script}"
    COMMAND gzip -9nkf "${page}"
    DEPENDS "${help}" ${help_pages_inputs}
    COMMENT "Making the manual page ${program}(1) from its help text"
    VERBATIM)
  list(APPEND desktop_outputs "${page}.gz")
endforeach()
set(completion "${desktop_out}/kelvora-cli.bash-completion")
add_custom_command(
  OUTPUT "${completion}"
  COMMAND ${CMAKE_COMMAND} -DMODE=completion "-DHELP=${PROJECT_SOURCE_DIR}/src/cli/kelvora-cli.help"
          "-DOUT=${completion}" -P "${help_pages_script}"
  DEPENDS "${PROJECT_SOURCE_DIR}/src/cli/kelvora-cli.help" ${help_pages_inputs}
  COMMENT "Making kelvora-cli's bash completion from its help text"
  VERBATIM)
list(APPEND desktop_outputs "${completion}")
add_custom_target(kelvora_desktop_files ALL DEPENDS ${desktop_outputs})

# The programs and their data. Only what the build makes is installed: the build tree's
# share/kelvora may also hold what the program wrote there at run time (home/).
install(TARGETS kelvora kelvora-cli RUNTIME DESTINATION bin)
install(FILES "${KELVORA_OUTPUT_SHARE}/page.rdb" "${KELVORA_OUTPUT_SHARE}/ui.rdb"
              "${KELVORA_OUTPUT_SHARE}/update.txt"
        DESTINATION share/kelvora)
# The faces cut out of a collection exist nowhere else; the fonts the build copies whole are
# links to the font packages' files, which the package depends on, instead of copies.
foreach(cut ${KELVORA_FONT_CUTS})
  string(REPLACE "|" ";" cut "${cut}")
  list(GET cut 1 face_name)
  install(FILES "${KELVORA_OUTPUT_SHARE}/fonts/${face_name}" DESTINATION share/kelvora/fonts)
endforeach()
foreach(font ${KELVORA_FONT_COPIES})
  get_filename_component(font_name "${font}" NAME)
  install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/kelvora/fonts/${font_name}\")
    message(STATUS \"Installing: \${link} -> ${font}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/kelvora/fonts\")
    file(CREATE_LINK \"${font}\" \"\${link}\" SYMBOLIC)")
endforeach()

install(FILES "${desktop_out}/${KELVORA_APP_ID}.desktop" DESTINATION share/applications)
install(FILES "${desktop_out}/${KELVORA_APP_ID}.metainfo.xml" DESTINATION share/metainfo)
install(FILES "${PROJECT_SOURCE_DIR}/packaging/kelvora-scene.xml" DESTINATION share/mime/packages
        RENAME "${KELVORA_APP_ID}.xml")
install(FILES "${icon_svg}" DESTINATION share/icons/hicolor/scalable/apps RENAME "${KELVORA_APP_ID}.svg")
install(FILES "${icon_png}" DESTINATION share/icons/hicolor/256x256/apps)
install(FILES "${desktop_out}/kelvora.1.gz" "${desktop_out}/kelvora-cli.1.gz" DESTINATION share/man/man1)
install(FILES "${completion}" DESTINATION share/bash-completion/completions RENAME kelvora-cli)
install(FILES "${PROJECT_SOURCE_DIR}/packaging/copyright" "${desktop_out}/changelog.gz" DESTINATION share/doc/kelvora)

# The Debian package: kelvora_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvora)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Kelvora developers")
set(CPACK_PACKAGE_CONTACT "The Kelvora developers <support@kelvora.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mock-up screenshots of phone app screens")
# The summary is the control file's first line; CPack indents this text and marks its empty
# lines as Debian's format wants.
set(CPACK_PACKAGE_DESCRIPTION "Kelvora draws, at the exact pixel size of a phone model, one screen of a
mobile app: a chat, a transfer receipt, a bank-transfer bill, a bill list,
wallets, red-packet screens or an incoming call. Its editors take names,
avatars, messages, amounts, times and the status bar; the screen is exported
as a PNG labelled as a mock-up in its metadata.

kelvora-cli draws the same screens without a window, one by one or in
batches.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://kelvora.example/")
# The shared libraries' packages are computed (dpkg-shlibdeps); the fonts are read as files.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, fonts-liberation2, fonts-roboto-unhinted, fonts-noto-color-emoji")
# Qt's own dialogs in Chinese.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# Most of the payload is font outlines, which compress little: gzip at its default level
# packs them in a few seconds, where xz would take far longer for a few percent.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)
