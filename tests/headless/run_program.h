// Runs a program as a subprocess and collects its exit code and output.
#pragma once

#include <string>
#include <vector>

namespace headless {

struct ProgramRun {
  int exit_code;    // -1 when it did not exit normally
  std::string out;  // standard output
  std::string err;  // standard error
};

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args);

}  // namespace headless
