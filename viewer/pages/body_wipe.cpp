#include "viewer/pages/body_wipe.h"

#include "platform/platform.h"
#include "viewer/pages/body_spans.h"
#include "viewer/palette/pulse.h"

namespace viewer {

namespace {

constexpr uint8_t kShortestStep = 10;
constexpr uint16_t kStepChoices = 15;  // steps 10 to 24
constexpr uint16_t kPassDelayMs = 20;

// Drawn for every moving line, before a front near the edge cuts it short.
uint8_t RandomStep() {
  return static_cast<uint8_t>(kShortestStep + platform::RandomBelow(kStepChoices));
}

// The first two scan lines carry the index pulse on while they move.
void PulseForLine(uint8_t line) {
  if (line / 2 == 0) PulseIndicator();
}

void RunWipe(int16_t start, void (*pass)()) {
  for (uint16_t l = 0; l < kBodyLines; ++l) RowPositions[l] = start;
  do {
    WipeFinished = true;
    pass();
    platform::DelayMs(kPassDelayMs);
  } while (!WipeFinished);
}

}  // namespace

int16_t* RowPositions;
bool WipeFinished;

// A pass is compiled as one body, every call in it inlined: a slow CPU would
// otherwise pay a handful of calls, their register saves and their argument
// moves for each of the 192 lines, as much as the painting itself.
[[gnu::flatten]] void AdvanceRowsRight() {
  for (uint8_t l = 0; l < kBodyLines; ++l) {
    const int16_t front = RowPositions[l];
    if (front >= kRightEdge) continue;
    int16_t step = RandomStep();
    if (front + step > kRightEdge) step = static_cast<int16_t>(kRightEdge - front);
    DrawSpanForward(front, static_cast<int16_t>(front + step), l);
    RowPositions[l] = static_cast<int16_t>(front + step);
    WipeFinished = false;
    PulseForLine(l);
  }
}

[[gnu::flatten]] void AdvanceRowsLeft() {
  for (uint8_t l = 0; l < kBodyLines; ++l) {
    const int16_t front = RowPositions[l];
    if (front <= kLeftEdge) continue;
    int16_t step = RandomStep();
    if (front - step < kLeftEdge) step = front;
    DrawSpanBackward(static_cast<int16_t>(front - step), front, l);
    RowPositions[l] = static_cast<int16_t>(front - step);
    WipeFinished = false;
    PulseForLine(l);
  }
}

void WipeFromLeft() {
  RunWipe(kLeftEdge, AdvanceRowsRight);
}

void WipeFromRight() {
  RunWipe(kRightEdge, AdvanceRowsLeft);
}

}  // namespace viewer
