// The first screen: drawn while the palette is black, then faded in range by
// range.
#pragma once

namespace viewer {

// Leaves LastKey at "no key" and page 1's index entry selected for the pulse.
void PlayOpening();

}  // namespace viewer
