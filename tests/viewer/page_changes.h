// Reading page changes out of a run's trace.
#pragma once

#include <vector>

#include "tests/viewer/trace_events.h"

namespace viewer_test {

// Where each page change begins: its preset of the transition greys (16 at 21,
// 17 at 42, 18 black, written one after another). Start-up's preset, before
// any delay, is left out.
std::vector<size_t> PageChangeStarts(const Events& events);

// Positions of the main loop's 45 ms waits, one per turn.
std::vector<size_t> Turns(const Events& events);

}  // namespace viewer_test
