// The exit codes of every program of the project, in one table. 0, 1 and 2
// are only ever the viewer's own (its entry defines them); the others follow
// BSD's sysexits.h.
#pragma once

#include "viewer/viewer.h"

namespace host {

inline constexpr int kExitViewerDone = viewer::kExitDone;  // after Esc (or its window closed)
inline constexpr int kExitViewerNoMemory = viewer::kExitNoMemory;  // too little memory
inline constexpr int kExitViewerNoVbe = viewer::kExitNoSvga;       // no usable VBE mode
inline constexpr int kExitStopped = 3;       // the time limit stopped the run (headless)
inline constexpr int kExitUsage = 64;        // a bad command line (EX_USAGE)
inline constexpr int kExitBadPack = 65;      // a pack that breaks a rule (EX_DATAERR)
inline constexpr int kExitNoPack = 66;       // a pack folder missing or unreadable (EX_NOINPUT)
inline constexpr int kExitNoDisplay = 69;    // no display for the window (EX_UNAVAILABLE)
inline constexpr int kExitNoTemplate = 69;   // contentc: no usable executable or page template
inline constexpr int kExitCannotWrite = 73;  // an output that cannot be written (EX_CANTCREAT)

}  // namespace host
