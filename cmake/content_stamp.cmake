# Writes OUT, a list of the SHA-256 of every file in INPUTS, and leaves OUT untouched when the
# list is the same as before. A rule that depends on OUT then runs only when the content of an
# input changed, not whenever one was rebuilt (Ninja's restat sees OUT unchanged).
# Inputs: OUT, INPUTS (a ;-list of files).
set(lines "")
foreach(input IN LISTS INPUTS)
  if(NOT EXISTS "${input}")
    message(FATAL_ERROR "content stamp: ${input} does not exist")
  endif()
  file(SHA256 "${input}" hash)
  string(APPEND lines "${hash}  ${input}\n")
endforeach()
include("${CMAKE_CURRENT_LIST_DIR}/write_if_changed.cmake")
kelvora_write_if_changed("${OUT}" "${lines}")
