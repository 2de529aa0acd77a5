/*
 * Starts test programs through posix_spawnp and reaps them with waitpid. ChildProcess owns one
 * background process and kills it when destroyed if it still runs. Run blocks until its program
 * ends and reads back both streams from files in a temporary folder. Both paths share Spawn, which
 * wires descriptor 3 and the output files before the exec.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "tests/support/temp_dir.h"

extern char** environ;

namespace testsupport {
namespace {

std::vector<char*> Arguments(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  // posix_spawnp takes non-const char pointers; the strings in argv must outlive the call, and the
  // vector ends with the null it needs.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  return args;
}

// out and err, when not empty, are files that take the program's standard
// output and error; the same file for both takes them in the order written.
pid_t Spawn(const std::vector<std::string>& argv, int extra_fd, const std::string& out = "",
            const std::string& err = "") {
  constexpr int kCreate = O_WRONLY | O_CREAT | O_TRUNC;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The caller's descriptor is duplicated onto 3 in the child, so the child sees it there whatever
  // number it had here.
  if (extra_fd >= 0) posix_spawn_file_actions_adddup2(&actions, extra_fd, 3);
  if (!out.empty()) posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), kCreate, 0644);
  // File actions run in order, so standard output is already open when it is duplicated onto 2;
  // opening the same path twice would give two offsets that overwrite each other.
  if (!err.empty() && err == out) {
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
  } else if (!err.empty()) {
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), kCreate, 0644);
  }
  std::vector<char*> args = Arguments(argv);
  pid_t pid = -1;
  // A failed spawn leaves pid as -1, which running() and the destructor treat as no process.
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, int extra_fd,
                           const std::string& log)
    : pid_(Spawn(argv, extra_fd, log, log)) {}

ChildProcess::~ChildProcess() {
  // A process that was never started, or was already reaped, needs no signal.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  // SIGTERM gets five seconds; after that SIGKILL and a blocking wait, so no zombie is left
  // behind.
  if (!WaitForExit(std::chrono::seconds(5))) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

bool ChildProcess::WaitForExit(std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (pid_ > 0) {
    int status = 0;
    // WNOHANG polls without blocking; the loop checks about every 20 ms until the limit passes.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      // A process ended by a signal keeps exit_code_ at -1.
      if (WIFEXITED(status)) exit_code_ = WEXITSTATUS(status);
      return true;
    }
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Reached only when the process had already been reaped before this call.
  return true;
}

RunOutput Run(const std::vector<std::string>& argv) {
  const TempDir dir;
  // The temporary folder and its files live until Run returns, after both are read.
  const std::string out = dir / "out", err = dir / "err";
  RunOutput result;
  const pid_t pid = Spawn(argv, -1, out, err);
  int status = 0;
  // A failed spawn or an abnormal end keeps the default exit code of -1, yet whatever was written
  // to the files is still returned.
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
    result.exit_code = WEXITSTATUS(status);
  }
  result.out = ReadAll(out);
  result.err = ReadAll(err);
  return result;
}

}  // namespace testsupport
