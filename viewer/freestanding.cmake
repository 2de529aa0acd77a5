# The freestanding check. The viewer and its content accessors are compiled as
# the DOS and web builds compile them (no C++ runtime, no floating point, no
# sanitizers), once for the host and once with -m16 as for real-mode DOS, where
# a 64-bit division would need a runtime helper. Each build is combined into
# one object with ld -r; a test then allows as undefined symbols only
# platform:: functions and memcpy/memset/memcmp, and no static constructors.
set(freestanding_flags
  -ffreestanding -fno-exceptions -fno-rtti -nostdinc++ -mgeneral-regs-only
  -fno-sanitize=all -fno-stack-protector -fno-pic)

cxx_source_paths(viewer freestanding_sources)
cxx_source_paths(viewer_content content_sources)

foreach(variant host m16)
  set(objects viewer_freestanding_${variant})
  set(combined ${CMAKE_CURRENT_BINARY_DIR}/viewer_${variant}.o)
  add_library(${objects} OBJECT ${freestanding_sources} ${content_sources})
  target_compile_options(${objects} PRIVATE ${freestanding_flags})
  set(ld_emulation)
  if(variant STREQUAL m16)
    target_compile_options(${objects} PRIVATE -m16)
    set(ld_emulation -m elf_i386)
  endif()
  get_target_property(content_includes viewer_content INCLUDE_DIRECTORIES)
  if(content_includes)
    target_include_directories(${objects} PRIVATE ${content_includes})
  endif()
  add_dependencies(${objects} viewer_content)
  # Combined on every build: ld -r takes no time, and an object library gives
  # no file for a custom command to depend on.
  add_custom_target(${objects}_combined ALL
    COMMAND ${CMAKE_LINKER} ${ld_emulation} -r -o ${combined} $<TARGET_OBJECTS:${objects}>
    BYPRODUCTS ${combined}
    COMMAND_EXPAND_LISTS
    COMMENT "Combining the freestanding viewer (${variant})")
  add_dependencies(${objects}_combined ${objects})
  add_test(NAME viewer.freestanding.${variant}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check_freestanding.sh
                   ${CMAKE_NM} ${CMAKE_OBJDUMP} ${combined})
endforeach()
