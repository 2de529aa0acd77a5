#include "viewer/display/pixels.h"

#include "platform/platform.h"
#include "viewer/display/row_table.h"
#include "viewer/display/window.h"

namespace viewer {

namespace {

// Shows the pixel's bank in window A and returns its offset there.
uint16_t SelectPixel(uint16_t x, uint16_t y) {
  const uint32_t linear = RowOffsetTable[y] + x;
  const uint16_t bank = static_cast<uint16_t>(linear >> 16);
  if (bank != CurrentBank) MoveWindow(bank);
  return static_cast<uint16_t>(linear & 0xFFFF);
}

}  // namespace

void PutPixel(uint16_t x, uint16_t y, uint8_t colour) {
  platform::WindowWrite(SelectPixel(x, y), colour);
}

uint8_t GetPixel(uint16_t x, uint16_t y) {
  return platform::WindowRead(SelectPixel(x, y));
}

}  // namespace viewer
