#include "viewer/display/pixels.h"

#include "platform/platform.h"
#include "viewer/display/row_table.h"
#include "viewer/display/window.h"

namespace viewer {

namespace {

constexpr uint32_t kBankBytes = 0x10000;

// Shows the pixel's bank in window A and returns its offset there.
uint16_t SelectPixel(uint16_t x, uint16_t y) {
  const uint32_t linear = RowOffsetTable[y] + x;
  const uint16_t bank = static_cast<uint16_t>(linear >> 16);
  if (bank != CurrentBank) MoveWindow(bank);
  return static_cast<uint16_t>(linear & 0xFFFF);
}

void ShowBank(uint16_t bank) {
  if (bank != CurrentBank) MoveWindow(bank);
}

// A run split at the bank boundary it meets: `head` pixels from offset on in
// bank, the rest from offset 0 of the next bank.
struct Run {
  uint16_t bank;
  uint16_t offset;
  uint16_t head;
};

Run SplitRun(uint16_t x, uint16_t y, uint16_t count) {
  const uint32_t linear = RowOffsetTable[y] + x;
  const uint16_t offset = static_cast<uint16_t>(linear & 0xFFFF);
  const uint32_t room = kBankBytes - offset;
  return {static_cast<uint16_t>(linear >> 16), offset,
          static_cast<uint16_t>(count < room ? count : room)};
}

// Walks a run left to right: span(offset, done, part) for the part in the
// run's first bank, then, with the window moved on, for the rest. done counts
// the run's pixels before the part.
template <typename Span>
void ForEachPart(uint16_t x, uint16_t y, uint16_t count, Span span) {
  if (count == 0) return;
  const Run run = SplitRun(x, y, count);
  ShowBank(run.bank);
  span(run.offset, uint16_t{0}, run.head);
  if (run.head == count) return;
  ShowBank(static_cast<uint16_t>(run.bank + 1));
  span(uint16_t{0}, run.head, static_cast<uint16_t>(count - run.head));
}

}  // namespace

void PutPixel(uint16_t x, uint16_t y, uint8_t colour) {
  platform::WindowWrite(SelectPixel(x, y), colour);
}

uint8_t GetPixel(uint16_t x, uint16_t y) {
  return platform::WindowRead(SelectPixel(x, y));
}

void ReadRun(uint16_t x, uint16_t y, uint8_t* colours, uint16_t count) {
  ForEachPart(x, y, count, [colours](uint16_t offset, uint16_t done, uint16_t part) {
    platform::WindowReadSpan(offset, colours + done, part);
  });
}

void WriteRun(uint16_t x, uint16_t y, const uint8_t* colours, uint16_t count) {
  ForEachPart(x, y, count, [colours](uint16_t offset, uint16_t done, uint16_t part) {
    platform::WindowWriteSpan(offset, colours + done, part);
  });
}

void FillRun(uint16_t x, uint16_t y, uint8_t colour, uint16_t count) {
  ForEachPart(x, y, count, [colour](uint16_t offset, uint16_t, uint16_t part) {
    platform::WindowFill(offset, colour, part);
  });
}

void WriteRunBackward(uint16_t x, uint16_t y, const uint8_t* colours, uint16_t count) {
  if (count == 0) return;
  const Run run = SplitRun(x, y, count);
  if (run.head != count) {
    ShowBank(static_cast<uint16_t>(run.bank + 1));
    platform::WindowWriteSpan(0, colours + run.head, static_cast<uint16_t>(count - run.head));
  }
  ShowBank(run.bank);
  platform::WindowWriteSpan(run.offset, colours, run.head);
}

}  // namespace viewer
