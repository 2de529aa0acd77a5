# Makes the page template that contentc fills with a pack's tables: one HTML
# file holding everything (the style, page.js, the program with its
# WebAssembly inside, the licence notices), so that the page works from a
# file: URL, where a browser fetches nothing.
#
# cmake -DINDEX=index.html -DCSS=page.css -DPAGE_JS=page.js -DPROGRAM=infoview.js
#       -DLICENCE=LICENSE -DEMSCRIPTEN_ROOT=... -DOUTPUT=page-template.html -P page_template.cmake
#
# The tables go where the text INFOVIEW-PACK-TABLES stands, as base64.

file(READ ${INDEX} page)
file(READ ${CSS} css)
file(READ ${PAGE_JS} page_js)
file(READ ${PROGRAM} program)

foreach(part page_js program)
  string(FIND "${${part}}" "</script" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${part} holds </script and cannot be put inside the page")
  endif()
endforeach()

# The notices of what the page holds: the project's licence, and those of
# emscripten's runtime (its own JavaScript, musl, libc++, libc++abi and
# compiler-rt), from the emscripten installation. Debian's package keeps the
# LLVM and emscripten licence texts in its copyright file only.
set(notices "infoview\n\n")
file(READ ${LICENCE} text)
string(APPEND notices "${text}\n")
string(APPEND notices
  "This page contains code compiled by emscripten and its runtime libraries:\n"
  "emscripten's JavaScript runtime and system libraries (MIT or University of\n"
  "Illinois/NCSA), musl libc (MIT), and libc++, libc++abi and compiler-rt of\n"
  "the LLVM project (MIT or University of Illinois/NCSA). Their notices follow.\n\n")
set(musl ${EMSCRIPTEN_ROOT}/system/lib/libc/musl/COPYRIGHT)
if(NOT EXISTS ${musl})
  message(FATAL_ERROR "no musl licence notice in ${musl}")
endif()
file(READ ${musl} text)
string(APPEND notices "---- musl libc ----\n${text}\n")
set(debian_copyright /usr/share/doc/emscripten/copyright)
set(found FALSE)
foreach(pair "emscripten|LICENSE" "libc++|system/lib/libcxx/LICENSE.TXT"
             "libc++abi|system/lib/libcxxabi/LICENSE.TXT"
             "compiler-rt|system/lib/compiler-rt/LICENSE.TXT")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 path)
  if(EXISTS ${EMSCRIPTEN_ROOT}/${path})
    file(READ ${EMSCRIPTEN_ROOT}/${path} text)
    string(APPEND notices "---- ${name} ----\n${text}\n")
    set(found TRUE)
  endif()
endforeach()
if(NOT found AND EXISTS ${debian_copyright})
  file(READ ${debian_copyright} copyright)
  string(APPEND notices
    "---- emscripten, libc++, libc++abi, compiler-rt ----\n"
    "Copyright 2010-2022 The Emscripten Authors; the LLVM project's libraries:\n"
    "copyright the contributors listed in their CREDITS.TXT. Emscripten is\n"
    "available under the MIT licence and the University of Illinois/NCSA Open\n"
    "Source License; libc++, libc++abi and compiler-rt under the MIT licence\n"
    "and the University of Illinois/NCSA Open Source License (LLVM's wording).\n\n")
  foreach(licence "Expat" "NCSA~Mozilla" "NCSA~LLVM")
    string(FIND "${copyright}" "\n\nLicense: ${licence}\n" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "no '${licence}' licence text in ${debian_copyright}")
    endif()
    math(EXPR at "${at} + 2")
    string(SUBSTRING "${copyright}" ${at} -1 rest)
    string(FIND "${rest}" "\n\n" end)
    string(SUBSTRING "${rest}" 0 ${end} text)
    string(APPEND notices "${text}\n")
  endforeach()
  set(found TRUE)
endif()
if(NOT found)
  message(FATAL_ERROR "no licence notices of emscripten's runtime in ${EMSCRIPTEN_ROOT}")
endif()
string(REPLACE "&" "&amp;" notices "${notices}")
string(REPLACE "<" "&lt;" notices "${notices}")
string(REPLACE ">" "&gt;" notices "${notices}")

# Puts the value of the variable named `with` in place of the one `what` in
# the page. A function, not a macro: a macro would read ${...} in the
# JavaScript as CMake variables.
function(replace_once what with)
  string(FIND "${page}" "${what}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${INDEX} has no ${what}")
  endif()
  string(REPLACE "${what}" "${${with}}" replaced "${page}")
  set(page "${replaced}" PARENT_SCOPE)
endfunction()
set(style "<style>\n${css}</style>")
set(scripts "<script id=\"infoview-pack\" type=\"text/plain\">INFOVIEW-PACK-TABLES</script>\n<script>\n${page_js}</script>")
set(program_and_notices "<script id=\"infoview-program\">\n${program}</script>\n<pre id=\"notices\" hidden>\n${notices}</pre>")
set(generator "<meta charset=\"utf-8\">\n<meta name=\"generator\" content=\"infoview page template 1\">")
replace_once("<link rel=\"stylesheet\" href=\"page.css\">" style)
replace_once("<script src=\"page.js\"></script>" scripts)
replace_once("<script src=\"infoview.js\" async></script>" program_and_notices)
replace_once("<meta charset=\"utf-8\">" generator)
file(WRITE ${OUTPUT}.tmp "${page}")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
