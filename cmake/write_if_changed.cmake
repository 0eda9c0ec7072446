# kelvora_write_if_changed(PATH CONTENT): writes CONTENT to PATH unless PATH already holds it,
# so a rule depending on PATH runs again only when its content changed (Ninja's restat sees the
# file untouched). For the scripts the build runs with `cmake -P`.
function(kelvora_write_if_changed path content)
  set(previous "")
  if(EXISTS "${path}")
    file(READ "${path}" previous)
  endif()
  if(NOT previous STREQUAL content)
    file(WRITE "${path}" "${content}")
  endif()
endfunction()
