# add_dos_executable(<target> OUTPUT <NAME.EXE> SOURCES <file>... [DEPENDS <target>...])
#
# A source's OBJECT_DEPENDS property names further files its object depends on,
# and its COMPILE_DEFINITIONS property macros it is compiled with.
#
# Builds a real-mode DOS .EXE from C++ and assembler sources with the host's
# g++ (-m16: 32-bit code with operand and address prefixes, run in real mode),
# dos/crt0.S and dos/dos_exe.ld. The sources are compiled apart from the host
# build, so no preset flag (sanitizers, optimisation level) reaches them.
#
# The C++ sources are optimised as one program at link time (-flto): the
# platform layer's port, window and table accesses are a few instructions
# each, and inlined they cost the viewer's drawing and fades no calls. The
# memory functions stay out of it (dos/libc.cpp): the compiler emits calls to
# them after link-time optimisation has run.
# The .EXE lands in the current binary dir.

include_guard(DIRECTORY)

set(INFOVIEW_DOS_FLAGS
    -m16 -march=i386 -Os -std=c++20 -ffreestanding -fno-pic -fno-pie -fno-stack-protector
    -fcf-protection=none -fno-asynchronous-unwind-tables -fno-exceptions -fno-rtti
    -fno-threadsafe-statics -fno-tree-loop-distribute-patterns -fomit-frame-pointer
    -Wall -Wextra -Wpedantic)
if(INFOVIEW_WERROR)
  list(APPEND INFOVIEW_DOS_FLAGS -Werror)
endif()
set(INFOVIEW_DOS_DIR ${CMAKE_CURRENT_LIST_DIR})

# On by default when the compiler builds real-mode code with the C headers it
# needs (Debian's g++-multilib).
if(NOT DEFINED CACHE{INFOVIEW_DOS})
  set(probe ${CMAKE_BINARY_DIR}/dos_probe.cpp)
  file(WRITE ${probe} "#include <stdint.h>\n#include <string.h>\nint main() { return 0; }\n")
  execute_process(
    COMMAND ${CMAKE_CXX_COMPILER} ${INFOVIEW_DOS_FLAGS} -c ${probe} -o ${probe}.o
    RESULT_VARIABLE probe_result OUTPUT_QUIET ERROR_QUIET)
  if(probe_result EQUAL 0)
    set(dos_default ON)
  else()
    set(dos_default OFF)
    message(STATUS "INFOVIEW.EXE is not built: ${CMAKE_CXX_COMPILER} -m16 fails (install g++-multilib)")
  endif()
  option(INFOVIEW_DOS "Build the real DOS programs (INFOVIEW.EXE) with the host's g++" ${dos_default})
endif()

# The platform layer for real DOS: everything of platform/platform.h, the
# memory functions, and the start-up code that add_dos_executable adds itself.
set(INFOVIEW_DOS_PLATFORM_SOURCES
    ${INFOVIEW_DOS_DIR}/console.cpp
    ${INFOVIEW_DOS_DIR}/delay.cpp
    ${INFOVIEW_DOS_DIR}/hardware.cpp
    ${INFOVIEW_DOS_DIR}/libc.cpp
    ${INFOVIEW_DOS_DIR}/memory.cpp
    ${INFOVIEW_DOS_DIR}/random.cpp
    ${INFOVIEW_DOS_DIR}/video_bios.cpp)

function(add_dos_executable target)
  cmake_parse_arguments(arg "" "OUTPUT" "SOURCES;DEPENDS" ${ARGN})
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${target}.dir)

  set(objects)
  foreach(source ${INFOVIEW_DOS_DIR}/crt0.S ${arg_SOURCES})
    file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR} ${source})
    set(lto)
    if(source MATCHES "\\.cpp$" AND NOT source STREQUAL "${INFOVIEW_DOS_DIR}/libc.cpp")
      set(lto -flto)
    endif()
    get_source_file_property(extra_depends ${source} OBJECT_DEPENDS)
    if(NOT extra_depends)
      set(extra_depends)
    endif()
    get_source_file_property(definitions ${source} COMPILE_DEFINITIONS)
    set(defines)
    if(definitions)
      list(TRANSFORM definitions PREPEND -D OUTPUT_VARIABLE defines)
    endif()
    set(object ${work}/${name}.o)
    cmake_path(GET object PARENT_PATH folder)
    add_custom_command(
      OUTPUT ${object}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${CMAKE_CXX_COMPILER} ${INFOVIEW_DOS_FLAGS} ${lto} ${defines} -I${CMAKE_SOURCE_DIR} -MD
              -MF ${object}.d -c ${source} -o ${object}
      DEPENDS ${source} ${arg_DEPENDS} ${extra_depends}
      DEPFILE ${object}.d
      COMMENT "DOS: compiling ${name}"
      VERBATIM)
    list(APPEND objects ${object})
  endforeach()

  set(elf ${work}/${target}.elf)
  set(exe ${CMAKE_CURRENT_BINARY_DIR}/${arg_OUTPUT})
  add_custom_command(
    OUTPUT ${exe}
    COMMAND ${CMAKE_CXX_COMPILER} ${INFOVIEW_DOS_FLAGS} -flto -nostdlib -nostartfiles -static
            -no-pie -Wl,-m,elf_i386,--no-warn-rwx-segments,--build-id=none
            -Wl,-T,${INFOVIEW_DOS_DIR}/dos_exe.ld,-Map=${elf}.map -o ${elf} ${objects}
    COMMAND objcopy -O binary ${elf} ${exe}
    DEPENDS ${objects} ${INFOVIEW_DOS_DIR}/dos_exe.ld
    COMMENT "DOS: linking ${arg_OUTPUT}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${exe})
endfunction()
