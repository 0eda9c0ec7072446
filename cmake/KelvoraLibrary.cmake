# One static library per layer of src/, made of every .cpp in its folder (sub-folders included).
# Tests link these libraries; no source file is compiled twice.
function(kelvora_add_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  add_library(kelvora_${name} STATIC ${sources})
  add_library(kelvora::${name} ALIAS kelvora_${name})
  target_include_directories(kelvora_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(kelvora_${name} PUBLIC ${ARG_DEPENDS})
  target_compile_definitions(kelvora_${name} PUBLIC QT_NO_KEYWORDS QT_NO_CAST_FROM_BYTEARRAY
    KELVORA_VERSION="${PROJECT_VERSION}")
  kelvora_unity(kelvora_${name})
  # core sees Qt Core alone; every other layer draws or holds pictures.
  if(name STREQUAL "core")
    kelvora_precompile(kelvora_${name} CORE_ONLY)
  else()
    kelvora_precompile(kelvora_${name})
  endif()
endfunction()
