# table_file_names(<out-var>): the raw tables' file names in block order, read
# from the list in viewer/content/table_layout.h (one table a line, its file
# name the line's one quoted "*.bin"). tablegen is compiled with the same
# names and checks them against the header's own list, so that a list read
# wrong here stops the build.
function(table_file_names out)
  set(header ${CMAKE_SOURCE_DIR}/viewer/content/table_layout.h)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  file(STRINGS ${header} lines REGEX "^ *{k[A-Za-z]+, \"[a-z0-9_]+\\.bin\", ")
  set(names)
  foreach(line ${lines})
    string(REGEX MATCH "\"([a-z0-9_]+\\.bin)\"" name "${line}")
    list(APPEND names ${CMAKE_MATCH_1})
  endforeach()
  if(NOT names)
    message(FATAL_ERROR "no table file names found in ${header}")
  endif()
  set(${out} ${names} PARENT_SCOPE)
endfunction()
