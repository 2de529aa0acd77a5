// The display's vertical retrace, seen through input status register 1.
#pragma once

namespace viewer {

// Returns when a vertical retrace has ended: the one in progress, or else the
// next. No time limit.
void WaitRetrace();

}  // namespace viewer
