# Renders each page of PAGES with kelvora-cli on the largest device model, with a fixed seed
# and time so the thumbnails do not change from build to build, and scales it down to a
# home-page thumbnail OUT/<page>.png. A thumbnail whose bytes did not change is left untouched,
# so the program's resources are not rebuilt for it.
# Inputs: CLI, SCALER, DATA (share/kelvora), OUT, PAGES.
file(MAKE_DIRECTORY "${OUT}")
foreach(page ${PAGES})
  set(full "${OUT}/${page}.full.png")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen "KELVORA_DATA_DIR=${DATA}"
            "${CLI}" render --page ${page} --device 2 --seed 7 --now 2017-08-09T09:41:00 -o "${full}"
    RESULT_VARIABLE rendered
    OUTPUT_QUIET ERROR_VARIABLE render_errors)
  if(NOT rendered EQUAL 0)
    message(FATAL_ERROR "kelvora-cli could not render page ${page}: ${render_errors}")
  endif()
  set(scaled_file "${OUT}/${page}.new.png")
  execute_process(COMMAND "${SCALER}" "${full}" "${scaled_file}" 150 RESULT_VARIABLE scaled)
  if(NOT scaled EQUAL 0)
    message(FATAL_ERROR "the thumbnail of page ${page} could not be written")
  endif()
  file(COPY_FILE "${scaled_file}" "${OUT}/${page}.png" ONLY_IF_DIFFERENT)
  file(REMOVE "${full}" "${scaled_file}")
endforeach()
