# cxx_source_paths(<target> <out-var>): the C++ sources (.cpp) of a target as
# absolute paths, for the builds that compile the same sources again with
# other flags or another compiler (the freestanding check, INFOVIEW.EXE, the
# web page).
function(cxx_source_paths target out)
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(paths)
  foreach(source ${sources})
    if(source MATCHES "\\.cpp$")
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir})
      list(APPEND paths ${source})
    endif()
  endforeach()
  set(${out} ${paths} PARENT_SCOPE)
endfunction()
