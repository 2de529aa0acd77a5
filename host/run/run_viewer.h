// Runs the viewer on a virtual PC until it exits or the PC stops it.
#pragma once

#include "host/cli/exit_codes.h"
#include "machine/pc.h"

namespace host {

struct RunResult {
  int exit_code;  // the viewer's (0, 1, 2), or kExitStopped
  bool stopped;   // the PC stopped the viewer before it exited
  uint64_t end_us;
};

RunResult RunViewer(machine::Pc& pc);

}  // namespace host
