// Reading page changes out of a run's trace.
#pragma once

#include <vector>

#include "tests/viewer/trace_events.h"

namespace viewer_test {

// Where each page change begins: its preset of the transition greys, entries
// 16 to 23 written one after another, looked for from the first turn of the
// main loop on (the opening's fade-in writes the same).
std::vector<size_t> PageChangeStarts(const Events& events);

// Positions of the main loop's 45 ms waits, one per turn.
std::vector<size_t> Turns(const Events& events);

}  // namespace viewer_test
