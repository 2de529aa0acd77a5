// Runs the viewer on a virtual PC until it exits or the PC stops it.
#pragma once

#include "machine/pc.h"

namespace front {

// Exit code given by the run when the PC stopped the viewer (stop time reached).
inline constexpr int kStoppedExitCode = 3;

struct RunResult {
  int exit_code;  // the viewer's (0, 1, 2), or kStoppedExitCode
  bool stopped;   // the PC stopped the viewer before it exited
  uint64_t end_us;
};

RunResult RunViewer(machine::Pc& pc);

}  // namespace front
