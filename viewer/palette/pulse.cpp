/*
 * Animates the selected page's index pair: each PulseIndicator call moves PulseLevel one step from
 * 21 down to 0 and back up, writing the level to the first entry and twice it to the second.
 */
#include "viewer/palette/pulse.h"

#include "viewer/palette/base_palette.h"
#include "viewer/palette/dac.h"

namespace viewer {

uint8_t IndicatorColour;
uint8_t PulseLevel;
PulseTrend PulseDirection;

void SelectIndicator(uint8_t page) {
  IndicatorColour = IndexEntryColour(page);
  PulseDirection = PulseTrend::kDimming;
  PulseLevel = kDarkGrey;
}

void PulseIndicator() {
  if (PulseDirection == PulseTrend::kDimming) {
    --PulseLevel;
    if (PulseLevel == 0) PulseDirection = PulseTrend::kBrightening;
  } else {
    ++PulseLevel;
    if (PulseLevel == kDarkGrey) PulseDirection = PulseTrend::kDimming;
  }
  const uint8_t level = PulseLevel;
  // At most 2 * 21 = 42, the light grey.
  const uint8_t doubled = static_cast<uint8_t>(2 * level);
  SetDacEntry(IndicatorColour, level, level, level);
  SetDacEntry(static_cast<uint8_t>(IndicatorColour + 1), doubled, doubled, doubled);
}

}  // namespace viewer
