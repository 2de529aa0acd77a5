// One run of DOSBox in the virtual display: drive C: is a fresh folder with the
// given programs, a batch file runs the given commands, records the exit code
// of the last one through an ERRORLEVEL ladder, dumps the text screen with
// TEXTDUMP.EXE and ends DOSBox. Keys are typed with xdotool; screenshots are
// taken of DOSBox's window with ImageMagick's import (DOSBox's own capture key
// Ctrl+F5 at times reaches the program as a keystroke as well).
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/screenshot.h"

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
  // window title). Keys wait for this: DOSBox's BIOS start drops keys typed
  // before.
  bool WaitForProgram(const std::string& program);
  // Types keys into DOSBox, xdotool names separated by spaces ("Right").
  void Type(const std::string& keys);
  // Takes screenshots until one satisfies `wanted` or `limit` has passed, and
  // returns the last one (empty when none could be read). Each call keeps its
  // last screenshot file, numbered in the run's capture folder.
  testsupport::Screenshot CaptureUntil(
      const std::function<bool(const testsupport::Screenshot&)>& wanted,
      std::chrono::milliseconds limit);
  bool WaitForExit(std::chrono::milliseconds limit) { return dosbox_->WaitForExit(limit); }
  // After the exit: the exit code of the last command (-1 when not recorded)
  // and the lines of the text screen as the commands left it.
  int ExitCode() const;
  std::vector<std::string> TextScreen() const;

 private:
  std::string folder_;
  std::string window_;
  int captures_ = 0;
  std::unique_ptr<testsupport::ChildProcess> dosbox_;
  bool started_ = false;
  std::string error_;
};

}  // namespace dostest
