// A picture of the content as the viewer shows it at rest: the logo and the
// background screen (or one page in place of page 1, or the credits screen)
// drawn with the font, in the palette the viewer fades in to.
#pragma once

#include "tools/contentc/content_tables.h"
#include "tools/contentc/indexed_png.h"

// page 0 shows the background as built; 1-12 put that page's titles and body
// in place of page 1's. credits draws the credits screen on black instead.
IndexedImage RenderPreview(const ContentTables& tables, int page, bool credits);
