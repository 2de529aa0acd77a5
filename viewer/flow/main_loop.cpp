#include "viewer/flow/main_loop.h"

#include "platform/platform.h"
#include "viewer/flow/keyboard.h"
#include "viewer/flow/navigation.h"
#include "viewer/palette/pulse.h"

namespace viewer {

namespace {

constexpr uint16_t kTurnDelayMs = 45;

// Takes at most one keystroke: one byte, or both bytes of an extended key,
// whose second byte replaces the leading 0.
void PollKeyboard() {
  LastKey = kNoKey;
  if (KeyAvailable()) LastKey = ReadRawKey();
  if (LastKey == 0) LastKey = ReadRawKey();
}

}  // namespace

uint8_t CurrentPage;
uint8_t LastKey;

void RunMainLoop() {
  do {
    PulseIndicator();
    platform::DelayMs(kTurnDelayMs);
    if (LastKey == kBackwardKey) {
      ChangePage(PageDirection::kBackward);
    } else if (LastKey == kForwardKey) {
      ChangePage(PageDirection::kForward);
    }
    PollKeyboard();
  } while (LastKey != kEscapeKey);
}

}  // namespace viewer
