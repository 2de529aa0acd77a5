// Programs that the tests start (DOSBox, Xvfb, the fronts, X tools): started in
// the background and waited for with a time limit, or run to their end.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace testsupport {

// A program running in the background; killed when still running at the end.
class ChildProcess {
 public:
  // Starts argv[0] from PATH. extra_fd, when not -1, becomes its descriptor 3;
  // log, when not empty, takes its standard output and error.
  explicit ChildProcess(const std::vector<std::string>& argv, int extra_fd = -1,
                        const std::string& log = "");
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // True when the program ended within `limit`.
  bool WaitForExit(std::chrono::milliseconds limit);
  bool running() const { return pid_ > 0; }
  // Once it ended: its exit code, or -1 when it did not exit normally.
  int exit_code() const { return exit_code_; }

 private:
  pid_t pid_ = -1;
  int exit_code_ = -1;
};

// Runs a program from PATH to its end and collects what it wrote. The exit
// code is -1 when it could not be started or did not exit normally.
struct RunOutput {
  int exit_code = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};
RunOutput Run(const std::vector<std::string>& argv);

}  // namespace testsupport
