/*
 * Polls input status register 1 for the retrace bit, waiting first for it to be set, then for it
 * to clear.
 */
#include "viewer/palette/retrace.h"

#include <stdint.h>

#include "platform/platform.h"

namespace viewer {

namespace {

constexpr uint16_t kInputStatus1 = 0x3DA;
constexpr uint8_t kVerticalRetrace = 0x08;

}  // namespace

void WaitRetrace() {
  while (!(platform::PortIn(kInputStatus1) & kVerticalRetrace)) {
  }
  // Without this loop, a call made during a retrace would return before that retrace ends.
  while (platform::PortIn(kInputStatus1) & kVerticalRetrace) {
  }
}

}  // namespace viewer
