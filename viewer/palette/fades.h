// Fades between black and a palette. Both move every component one unit per
// step and always take 64 steps, so a fade lasts the same whatever the
// colours: a component of value v arrives or dies out after v steps.
#pragma once

#include <stdint.h>

namespace viewer {

inline constexpr uint16_t kFadeSteps = 64;

// Takes DAC entries first to last from black up to palette (which it only
// reads), writing every entry of the range in every step and waiting delay_ms
// after each step. Assumes the range is black on the adapter already. With
// first > last it writes nothing but still waits 64 times.
void FadeIn(const uint8_t* palette, uint8_t first, uint8_t last, uint8_t delay_ms);

// Takes the whole DAC from what it shows now to black, one step per vertical
// retrace unless no_sync is 1, with interrupts masked throughout.
void FadeOut(uint8_t no_sync);

}  // namespace viewer
