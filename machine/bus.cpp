// What the CPU reaches directly: the I/O ports of the adapter, window A at
// A000:0000 and real-mode memory. Ports:
//   3C7h  write: DAC read index
//   3C8h  write: DAC write index; read: DAC write index
//   3C9h  DAC data
//   3DAh  read: input status register 1, bit 3 the vertical retrace
// Other ports read FFh (nothing answers) and ignore writes.
#include "machine/bios_data_area.h"
#include "machine/pc_state.h"
#include "machine/retrace.h"

namespace machine {

namespace {

constexpr uint16_t kDacReadIndex = 0x3C7;
constexpr uint16_t kDacWriteIndex = 0x3C8;
constexpr uint16_t kDacData = 0x3C9;
constexpr uint16_t kInputStatus1 = 0x3DA;
constexpr uint16_t kWindowSegment = 0xA000;

// Input status 1. A busy loop on it does not spin: a read that would give
// what the previous read gave, right after it (no other call or no time in
// between), first waits for the next edge of the retrace bit.
uint8_t ReadInputStatus(Pc::State& s) {
  const uint64_t now = s.Now();
  uint8_t value = retrace::Active(now) ? retrace::kBit : 0;
  Pc::State::StatusReads& last = s.status_reads;
  const bool polling = last.call != 0 && (last.call + 1 == s.Calls() || last.time_us == now);
  if (polling && value == last.value) {
    s.WaitUntil(retrace::NextEdgeUs(now));
    value ^= retrace::kBit;  // the edge waited for, however late a real clock woke
  }
  last.call = s.Calls();
  last.value = value;
  last.time_us = s.Now();
  return value;
}

}  // namespace

uint8_t Pc::PortIn(uint16_t port) {
  State& s = *state_;
  s.Enter();
  uint8_t value = 0xFF;
  switch (port) {
    case kDacWriteIndex:
      value = s.adapter.dac.WriteIndex();
      break;
    case kDacData:
      value = s.adapter.dac.ReadData();
      break;
    case kInputStatus1:
      value = ReadInputStatus(s);
      break;
    default:
      break;
  }
  s.trace.Line(s.Now(), "in", {{"port", port}, {"value", value}});
  return value;
}

void Pc::PortOut(uint16_t port, uint8_t value) {
  State& s = *state_;
  s.Enter();
  s.trace.Line(s.Now(), "out", {{"port", port}, {"value", value}});
  switch (port) {
    case kDacReadIndex:
      s.adapter.dac.SetReadIndex(value);
      break;
    case kDacWriteIndex:
      s.adapter.dac.SetWriteIndex(value);
      break;
    case kDacData:
      s.adapter.dac.WriteData(value);
      break;
    default:
      break;
  }
}

uint8_t Pc::WindowRead(uint16_t offset) {
  State& s = *state_;
  s.Enter();
  return s.adapter.window.Read(s.adapter.vram, offset);
}

void Pc::WindowWrite(uint16_t offset, uint8_t value) {
  State& s = *state_;
  s.Enter();
  s.adapter.WindowWrite(offset, value);
}

// Spans are pixel traffic too: untraced, and one entry for the whole span.
void Pc::WindowReadSpan(uint16_t offset, uint8_t* bytes, uint16_t count) {
  State& s = *state_;
  s.Enter();
  s.adapter.window.ReadSpan(s.adapter.vram, offset, bytes, count);
}

void Pc::WindowWriteSpan(uint16_t offset, const uint8_t* bytes, uint16_t count) {
  State& s = *state_;
  s.Enter();
  s.adapter.WindowWriteSpan(offset, bytes, count);
}

void Pc::WindowFill(uint16_t offset, uint8_t value, uint16_t count) {
  State& s = *state_;
  s.Enter();
  s.adapter.WindowFill(offset, value, count);
}

uint16_t Pc::ReadFarWord(uint16_t segment, uint16_t offset) {
  State& s = *state_;
  s.Enter();
  const uint32_t linear = AddressSpace::Linear(segment, offset);
  const uint32_t window = AddressSpace::Linear(kWindowSegment, 0);
  uint16_t value;
  if (linear >= window && linear + 1 < window + 0x10000) {
    const auto at = static_cast<uint16_t>(linear - window);
    value = static_cast<uint16_t>(s.adapter.window.Read(s.adapter.vram, at) |
                                  s.adapter.window.Read(s.adapter.vram, at + 1) << 8);
  } else {
    value = s.address_space.Word(segment, offset);
  }
  s.trace.Line(s.Now(), "peek", {{"segment", segment}, {"offset", offset}, {"value", value}});
  if (linear == AddressSpace::Linear(bda::kSegment, bda::kKeyboardHead)) s.NoteKeyboardPoll();
  return value;
}

}  // namespace machine
