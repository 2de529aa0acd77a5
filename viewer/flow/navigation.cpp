/*
 * Turns one page: ChangePage rests the old index entry, steps CurrentPage with wrap-around,
 * restarts the pulse on the new entry, loads the page, repaints and cross-fades both title bands,
 * then wipes the body in from the side matching the direction.
 */
#include "viewer/flow/navigation.h"

#include "viewer/flow/main_loop.h"
#include "viewer/pages/body_wipe.h"
#include "viewer/pages/page_loader.h"
#include "viewer/pages/title_compose.h"
#include "viewer/pages/title_fade.h"
#include "viewer/pages/transition_colours.h"
#include "viewer/palette/base_palette.h"
#include "viewer/palette/dac.h"
#include "viewer/palette/pulse.h"

namespace viewer {

namespace {

constexpr uint8_t kCrossFadeDelayMs = 50;

// Wraps at both ends: going back from page 1 gives kPageCount, going on from kPageCount gives 1.
uint8_t NeighbourPage(uint8_t page, PageDirection direction) {
  if (direction == PageDirection::kBackward) {
    return page == 1 ? kPageCount : static_cast<uint8_t>(page - 1);
  }
  return page == kPageCount ? 1 : static_cast<uint8_t>(page + 1);
}

// Whatever level the pulse had reached, the entry of the page being left goes
// back to its resting greys.
void RestIndexEntry(uint8_t page) {
  const uint8_t colour = IndexEntryColour(page);
  SetDacEntry(colour, kDarkGrey, kDarkGrey, kDarkGrey);
  SetDacEntry(static_cast<uint8_t>(colour + 1), kLightGrey, kLightGrey, kLightGrey);
}

}  // namespace

void ChangePage(PageDirection direction) {
  // First, so the title bands repainted below still show the old greys until the fade.
  PresetTransitionColours();
  RestIndexEntry(CurrentPage);
  CurrentPage = NeighbourPage(CurrentPage, direction);
  SelectIndicator(CurrentPage);
  LoadPage(CurrentPage);
  ComposeTitleRow(kUpperTitleEnd, TitleA);
  ComposeTitleRow(kLowerTitleEnd, TitleB);
  CrossFadeTitles(kCrossFadeDelayMs);
  if (direction == PageDirection::kBackward) {
    WipeFromLeft();
  } else {
    WipeFromRight();
  }
}

}  // namespace viewer
