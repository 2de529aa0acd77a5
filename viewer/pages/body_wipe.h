// The body wipe: every body scan line has a front of its own that moves a
// random 10 to 24 columns per pass, painting the new body behind it, so the
// new text sweeps in with a ragged edge.
#pragma once

#include <stdint.h>

namespace viewer {

inline constexpr int16_t kLeftEdge = 0;
inline constexpr int16_t kRightEdge = 639;

// The front column of each of the 192 body scan lines. Allocated once at
// start-up; every wipe sets all of them before its first pass.
extern int16_t* RowPositions;
// Cleared by a pass whenever it moves a line; a pass that leaves it set ends
// the wipe.
extern bool WipeFinished;

// One pass over all 192 lines, fronts moving right (AdvanceRowsRight) or left.
void AdvanceRowsRight();
void AdvanceRowsLeft();

// The whole wipe from the left edge to the right (turning back a page), or
// from the right edge to the left (turning forward).
void WipeFromLeft();
void WipeFromRight();

}  // namespace viewer
