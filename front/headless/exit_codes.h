// Exit codes of infoview-headless beyond the viewer's own 0, 1 and 2.
#pragma once

#include "front/common/run_viewer.h"

namespace headless {

inline constexpr int kExitStopped = front::kStoppedExitCode;  // --max-time reached
inline constexpr int kExitUsage = 64;                         // bad option or key script
inline constexpr int kExitCannotWrite = 73;                   // an output file failed

}  // namespace headless
