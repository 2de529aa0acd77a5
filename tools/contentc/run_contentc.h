// The contentc command line:
//
//   contentc --source DIR [--cpp FILE] [--bin-dir DIR]
//            [--preview FILE.png [--page N | --credits]]
//
// Exit codes: 0 done; 1 a source breaks a rule ("file:line: message" on
// standard error, nothing written); 2 an output cannot be written; 64 a bad
// command line.
#pragma once

#include <ostream>

constexpr int kExitContentError = 1;
constexpr int kExitWriteError = 2;
constexpr int kExitUsage = 64;

int RunContentc(int argc, const char* const* argv, std::ostream& errors);
