// Window A's state: which 64 KB bank of display memory it shows, and how a
// bank number becomes a window position in WinGranularity units.
#pragma once

#include <stdint.h>

namespace viewer {

// Bank b is window position b << GranularityShift (0 for 64 KB, 6 for 1 KB).
extern uint16_t GranularityShift;
// The bank window A shows. Every move of the window goes through MoveWindow,
// so this always names it.
extern uint16_t CurrentBank;

void MoveWindow(uint16_t bank);

}  // namespace viewer
