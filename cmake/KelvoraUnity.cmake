# Unity builds: a target's sources are compiled a folder at a time, several files as one
# translation unit, so the Qt and test-framework headers are parsed once per batch instead of
# once per file. This is most of what a cold build spends. Batches never cross a folder: one
# page's file-local names never meet another page's, and editing a file recompiles its own
# folder's batch only. KELVORA_UNITY=OFF compiles file by file, e.g. to check that every file
# includes what it uses and that no file leans on a name another file of its batch declared.
option(KELVORA_UNITY "Compile each folder's sources in batches (unity build)" ON)
set(KELVORA_UNITY_BATCH 8 CACHE STRING "Most source files in one unity batch")

# kelvora_unity(target): batches the target's .cpp files of the source tree by folder.
function(kelvora_unity target)
  if(NOT KELVORA_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(target_dir ${target} SOURCE_DIR)
  foreach(source ${sources})
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${target_dir}")
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${path}")
    if(relative MATCHES "^\\.\\./")
      continue() # generated or outside the tree
    endif()
    get_filename_component(folder "${relative}" DIRECTORY)
    string(MAKE_C_IDENTIFIER "${folder}" folder_id)
    if(NOT DEFINED count_${folder_id})
      set(count_${folder_id} 0)
    endif()
    math(EXPR batch "${count_${folder_id}} / ${KELVORA_UNITY_BATCH}")
    math(EXPR count_${folder_id} "${count_${folder_id}} + 1")
    set_source_files_properties("${path}" TARGET_DIRECTORY ${target}
      PROPERTIES UNITY_GROUP "${folder_id}_${batch}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
