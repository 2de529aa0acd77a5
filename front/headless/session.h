// One run of infoview-headless: the virtual PC configured by the options, the
// viewer run on it until it exits or the time limit, and what was asked to be
// recorded of it.
#pragma once

#include "front/headless/options.h"

namespace headless {

// Runs the session and returns the process exit code. Messages go to standard
// error, one line each.
int RunSession(const Options& options);

}  // namespace headless
