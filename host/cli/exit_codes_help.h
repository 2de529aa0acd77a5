// The exit codes as a program's --help lists them (and its manual page, which
// is made from --help): the numbers come from exit_codes.h, each with what it
// means to that program.
#pragma once

#include <string>
#include <vector>

namespace host {

struct ExitCodeMeaning {
  int code;
  std::string meaning;
};

// What the viewer's own codes mean, for the programs that run it.
std::vector<ExitCodeMeaning> ViewerExitCodes();

// "Exit codes: 0 ...; 64 ...", the codes in the order given, wrapped to 79
// columns as one paragraph (help2man keeps it one in the manual page).
std::string ExitCodesHelp(const std::vector<ExitCodeMeaning>& codes);

}  // namespace host
