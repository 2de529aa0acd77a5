// The pulse of the current page's index entry: its pair of palette entries
// dims from the resting greys to black and back, one level per step.
#pragma once

#include <stdint.h>

namespace viewer {

// Page p's index entry is drawn in 2p + 198 (ordinary letters) and 2p + 199
// (accents); at rest they show kDarkGrey and kLightGrey.
inline uint8_t IndexEntryColour(uint8_t page) {
  return static_cast<uint8_t>(2 * page + 198);
}

enum class PulseTrend : uint8_t { kDimming, kBrightening };

// The first entry of the pulsing pair; the second is IndicatorColour + 1.
extern uint8_t IndicatorColour;
// 0 to 21: the pair shows (L, L, L) and (2L, 2L, 2L).
extern uint8_t PulseLevel;
extern PulseTrend PulseDirection;

// Makes page's entry the one that pulses, starting from its resting greys.
// Writes no DAC entry.
void SelectIndicator(uint8_t page);

// One step of the pulse: the level moves by one and both entries are written.
void PulseIndicator();

}  // namespace viewer
