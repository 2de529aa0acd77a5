/*
 * Reaches the DAC through its index and data ports: one index write, then three data transfers
 * move one entry's red, green and blue.
 */
#include "viewer/palette/dac.h"

#include "platform/platform.h"

namespace viewer {

void SetDacEntry(uint8_t index, uint8_t red, uint8_t green, uint8_t blue) {
  platform::PortOut(kDacWriteIndex, index);
  platform::PortOut(kDacData, red);
  platform::PortOut(kDacData, green);
  platform::PortOut(kDacData, blue);
}

void GetDacEntry(uint8_t index, uint8_t& red, uint8_t& green, uint8_t& blue) {
  platform::PortOut(kDacReadIndex, index);
  red = platform::PortIn(kDacData);
  green = platform::PortIn(kDacData);
  blue = platform::PortIn(kDacData);
}

void ReadDac(uint8_t* buffer) {
  platform::DisableInterrupts();
  platform::PortOut(kDacReadIndex, 0);
  // The read index advances after each blue, so 768 reads stream entries 0-255 in order.
  for (uint16_t i = 0; i < kPaletteBytes; ++i) buffer[i] = platform::PortIn(kDacData);
  platform::EnableInterrupts();
}

}  // namespace viewer
