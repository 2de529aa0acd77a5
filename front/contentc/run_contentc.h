// The contentc command line:
//
//   contentc [--source] DIR [--cpp FILE] [--bin-dir DIR]
//            [--preview FILE.png [--page N | --credits]]
//   contentc --check DIR
//   contentc --new DIR
//   contentc --import-logo PICTURE --output logo.png [--preview FILE.png] [--source DIR]
//   contentc --help | --version    (to out)
//
// Exit codes (host/cli/exit_codes.h): 0 done; 64 a bad command line; 65
// the pack breaks a rule (every problem as "PATH:LINE:COLUMN: message" on
// standard error, nothing written); 66 the pack folder is missing or
// unreadable; 73 an output cannot be written (or --new's folder exists and
// is not empty).
#pragma once

#include <iostream>

namespace contentc {

int RunContentc(int argc, const char* const* argv, std::ostream& errors,
                std::ostream& out = std::cout);

}  // namespace contentc
