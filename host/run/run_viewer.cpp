// Runs the viewer on a virtual PC: see run_viewer.h.
#include "host/run/run_viewer.h"

#include "machine/binding.h"
#include "viewer/viewer.h"

namespace host {

RunResult RunViewer(machine::Pc& pc) {
  machine::PlatformBinding binding(pc);
  try {
    const int code = ViewerMain();
    pc.Exit(code);
    return {code, false, pc.NowUs()};
  } catch (const machine::Stopped&) {
    pc.Exit(kExitStopped);
    return {kExitStopped, true, pc.NowUs()};
  }
}

}  // namespace host
