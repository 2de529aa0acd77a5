/*
 * Moves window A and records the bank it now shows.
 */
#include "viewer/display/window.h"

#include "platform/platform.h"

namespace viewer {

uint16_t GranularityShift;
uint16_t CurrentBank;

void MoveWindow(uint16_t bank) {
  // With 1 KB granularity (shift 6), bank 3 is window position 192.
  platform::VbeSetWindowA(static_cast<uint16_t>(bank << GranularityShift));
  CurrentBank = bank;
}

}  // namespace viewer
