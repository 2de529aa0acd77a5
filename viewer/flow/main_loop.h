// The browsing loop: one pulse step, a 45 ms wait, the page change the last
// key asked for, and one non-blocking poll per turn, until ESC.
#pragma once

#include <stdint.h>

namespace viewer {

inline constexpr uint8_t kNoKey = 255;
inline constexpr uint8_t kEscapeKey = 27;
// The Left and Right arrows' scan codes, which a typed 'K' and 'M' equal.
inline constexpr uint8_t kBackwardKey = 75;
inline constexpr uint8_t kForwardKey = 77;

// The page on screen, 1-12; its index entry is the one that pulses.
extern uint8_t CurrentPage;
// The byte of the last poll; kNoKey when none was waiting.
extern uint8_t LastKey;

// Runs turns until a poll reads ESC; that turn ends the loop.
void RunMainLoop();

}  // namespace viewer
