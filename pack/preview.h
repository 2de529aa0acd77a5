// A picture of the content as the viewer shows it at rest: the logo and the
// background screen (or one page in place of page 1, or the credits screen)
// drawn with the font, in the palette the viewer fades in to.
#pragma once

#include "pack/indexed_png.h"
#include "pack/tables.h"

namespace pack {

// page 0 shows the background as built; 1 the opening with page 1's titles and
// body; 2-12 that page at rest after a change from another page. credits draws
// the credits screen on black instead.
IndexedImage RenderPreview(const Tables& tables, int page, bool credits);

}  // namespace pack
