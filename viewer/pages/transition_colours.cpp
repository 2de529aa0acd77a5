#include "viewer/pages/transition_colours.h"

#include "viewer/palette/base_palette.h"
#include "viewer/palette/dac.h"

namespace viewer {

namespace {

// The grey of the colour each entry's pixels had before the change.
constexpr uint8_t kStartLevels[] = {kDarkGrey, kLightGrey, 0,         0,
                                    kDarkGrey, kLightGrey, kDarkGrey, kLightGrey};

}  // namespace

void PresetTransitionColours() {
  for (uint8_t i = 0; i < sizeof kStartLevels; ++i) {
    SetGrey(static_cast<uint8_t>(kDarkToBackground + i), kStartLevels[i]);
  }
}

void SetGrey(uint8_t index, uint8_t level) {
  SetDacEntry(index, level, level, level);
}

}  // namespace viewer
