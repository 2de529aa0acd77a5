// One run of DOSBox in the virtual display: drive C: is a fresh folder with the
// given programs, a batch file runs the given commands, records the exit code
// of the last one through an ERRORLEVEL ladder, dumps the text screen with
// TEXTDUMP.EXE and ends DOSBox. Keys are typed with xdotool; screenshots are
// DOSBox's own captures (Ctrl+F5), indexed PNGs of the emulated screen.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/dos/child_process.h"
#include "tests/dos/indexed_screen.h"

namespace dostest {

struct DosBoxRun {
  std::string machine = "svga_s3";    // vgaonly: a VGA without VBE
  std::vector<std::string> programs;  // files copied into C:
  std::vector<std::string> commands;  // batch lines, in order
  std::string text_dump;              // the path of TEXTDUMP.EXE
};

class DosBoxSession {
 public:
  // `folder` is emptied and holds everything of the run, kept as evidence.
  DosBoxSession(const DosBoxRun& run, const std::string& folder);
  // False when DOSBox did not come up with a window; the reason is in error().
  bool started() const { return started_; }
  const std::string& error() const { return error_; }

  // Waits until DOSBox runs `program` (its name without .EXE, shown in the
  // window title). Screenshots and keys wait for this: a capture taken while
  // DOSBox still starts up comes out empty and stops DOSBox, and its BIOS start
  // drops keys typed before.
  bool WaitForProgram(const std::string& program);
  // Types keys into DOSBox, xdotool names separated by spaces ("Right").
  void Type(const std::string& keys);
  // Takes a screenshot; its path, or "" when none came.
  std::string Capture();
  // Takes screenshots until one satisfies `wanted` or `limit` has passed, and
  // returns the last one (empty when none could be read). Only the last
  // screenshot file is kept.
  IndexedScreen CaptureUntil(const std::function<bool(const IndexedScreen&)>& wanted,
                             std::chrono::milliseconds limit);
  bool WaitForExit(std::chrono::milliseconds limit) { return dosbox_->WaitForExit(limit); }
  // After the exit: the exit code of the last command (-1 when not recorded)
  // and the lines of the text screen as the commands left it.
  int ExitCode() const;
  std::vector<std::string> TextScreen() const;

 private:
  std::string folder_;
  std::unique_ptr<ChildProcess> dosbox_;
  bool started_ = false;
  std::string error_;
};

}  // namespace dostest
