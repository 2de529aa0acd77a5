#include "viewer/display/mode_setup.h"

#include "platform/platform.h"
#include "viewer/display/vbe.h"
#include "viewer/display/window.h"

namespace viewer {

namespace {

// 64 KB >> shift is the granularity; 1 KB is the finest there is.
constexpr uint16_t kFullBankKb = 64;
constexpr uint16_t kFinestShift = 6;

}  // namespace

uint16_t FindMode(uint16_t width, uint16_t height, uint8_t depth) {
  uint16_t entry = RecordWord(VbeInfoBlock, kVideoModePtr);
  const uint16_t segment = RecordWord(VbeInfoBlock, kVideoModePtr + 2);
  for (;;) {
    const uint16_t mode = platform::ReadFarWord(segment, entry);
    if (mode == kModeListEnd) return kModeListEnd;
    GetModeInfo(ModeInfoBlock, mode);
    if (RecordWord(ModeInfoBlock, kXResolution) == width &&
        RecordWord(ModeInfoBlock, kYResolution) == height &&
        ModeInfoBlock[kBitsPerPixel] == depth) {
      return mode;
    }
    entry = static_cast<uint16_t>(entry + 2);
  }
}

uint16_t SetupMode(uint16_t mode) {
  CurrentBank = 0;
  GranularityShift = 0;
  GetModeInfo(ModeInfoBlock, mode);
  const uint16_t status = SetVbeMode(mode);
  if (status == kVbeSuccess) {
    // A granularity that is no power of two from 1 to 64 KB has no shift;
    // such a mode keeps shift 0.
    const uint16_t granularity = RecordWord(ModeInfoBlock, kWinGranularity);
    for (uint16_t shift = 0; shift <= kFinestShift; ++shift) {
      if ((kFullBankKb >> shift) == granularity) {
        GranularityShift = shift;
        break;
      }
    }
  }
  return status;
}

}  // namespace viewer
