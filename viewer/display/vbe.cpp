/*
 * Passes each VBE call through to the platform layer and reads fields of the records those calls
 * fill.
 */
#include "viewer/display/vbe.h"

#include "platform/platform.h"

namespace viewer {

uint8_t VbeInfoBlock[kVbeBlockBytes];
uint8_t ModeInfoBlock[kVbeBlockBytes];

uint16_t GetVbeInfo(uint8_t* info) {
  return platform::VbeControllerInfo(info);
}

uint16_t GetModeInfo(uint8_t* info, uint16_t mode) {
  return platform::VbeModeInfo(mode, info);
}

uint16_t SetVbeMode(uint16_t mode) {
  return platform::VbeSetMode(mode);
}

bool HasVbeSignature() {
  const uint8_t* signature = VbeInfoBlock + kVbeSignature;
  // The four bytes are tested one by one; no terminator is expected after them.
  return signature[0] == 'V' && signature[1] == 'E' && signature[2] == 'S' && signature[3] == 'A';
}

uint16_t RecordWord(const uint8_t* record, uint16_t offset) {
  // Low byte first: bytes 0x80 then 0x02 give 0x0280.
  return static_cast<uint16_t>(record[offset] | (record[offset + 1] << 8));
}

}  // namespace viewer
