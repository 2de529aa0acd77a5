// The BIOS type-ahead buffer and DOS function 07h: 15 usable slots, dropped
// keys, keys held while interrupts are masked, the byte forms of keys, waits.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/virtual_pc.h"

namespace machine {
namespace {

using testsupport::VirtualPc;

// Scan code 25h with the ASCII byte 'K'.
constexpr Keystroke kLetterK{0x25, 'K'};
// Grey arrow keys carry E0h in place of an ASCII byte; 4Bh is the Left scan code.
constexpr Keystroke kGreyLeft{0x4B, 0xE0};

// Head and tail are the BIOS data area words at 40:1Ah and 40:1Ch, offsets of the 32-byte ring at
// 1Eh..3Dh.
uint16_t Head(const Pc& pc) {
  return pc.PeekWord(0x40, 0x1A);
}
uint16_t Tail(const Pc& pc) {
  return pc.PeekWord(0x40, 0x1C);
}

// The sixteen-slot ring keeps one slot empty, so head equals tail only when it is empty; 15 keys
// move the tail 30 bytes, from 1Eh to 3Ch, and the sixteenth key has nowhere to go.
TEST(Keyboard, BufferHoldsFifteenKeysAndDropsTheSixteenth) {
  VirtualPc m;
  EXPECT_EQ(Head(m.pc), 0x1E);
  EXPECT_EQ(Tail(m.pc), 0x1E);
  for (uint8_t i = 0; i < 16; ++i)
    m.pc.TypeKey({static_cast<uint8_t>(0x10 + i), static_cast<uint8_t>('a' + i)});
  // Typed keys land at the next platform call: here the program's read of the tail.
  EXPECT_EQ(m.pc.ReadFarWord(0x40, 0x1C), 0x1E + 30);
  EXPECT_EQ(m.pc.BiosBufferCount(), 15);
  // Key 0 is stored as scan 10h and 'a' (61h), making the word 1061h.
  EXPECT_EQ(m.pc.PeekWord(0x40, 0x1E), 0x1000 + 'a');  // scan code high, ASCII low
  // DosDirectInput takes keys in typing order until the head catches up with the tail.
  for (uint8_t i = 0; i < 15; ++i) EXPECT_EQ(m.pc.DosDirectInput(), 'a' + i);
  EXPECT_EQ(Head(m.pc), Tail(m.pc));
}

// Eighty keys through sixteen slots wrap the ring several times; the head must never leave the
// buffer's offsets.
TEST(Keyboard, BufferWrapsAroundItsSixteenSlots) {
  VirtualPc m;
  for (int i = 0; i < 40; ++i) {
    m.pc.TypeKey({0x1E, static_cast<uint8_t>(32 + i)});
    m.pc.TypeKey({0x1F, static_cast<uint8_t>(100 + i)});
    EXPECT_EQ(m.pc.DosDirectInput(), 32 + i);
    EXPECT_EQ(m.pc.DosDirectInput(), 100 + i);
    EXPECT_GE(Head(m.pc), 0x1E);
    EXPECT_LT(Head(m.pc), 0x3E);
  }
}

// The keys due at 1 ms and 2 ms fall inside the 5 ms masked delay, so neither reaches the buffer
// until EnableInterrupts, which then delivers both in schedule order.
TEST(Keyboard, KeysTypedWhileMaskedArriveInOrderAtSti) {
  VirtualPc m;
  m.pc.ScheduleKey(1000, {0x2C, 'z'});
  m.pc.ScheduleKey(2000, {0x2D, 'x'});
  m.pc.DisableInterrupts();
  m.pc.DelayMs(5);
  EXPECT_EQ(m.pc.BiosBufferCount(), 0);
  EXPECT_EQ(Head(m.pc), Tail(m.pc));
  m.pc.EnableInterrupts();
  EXPECT_EQ(m.pc.BiosBufferCount(), 2);
  EXPECT_EQ(m.pc.DosDirectInput(), 'z');
  EXPECT_EQ(m.pc.DosDirectInput(), 'x');
}

// A key whose ASCII byte is 0, or E0h with a nonzero scan code, reads as two bytes: 0, then the
// scan code. E0h with scan code 0 is a real character and reads as one byte.
TEST(Keyboard, DosInputGivesAsciiOrZeroThenScanCode) {
  struct Case {
    const char* name;
    Keystroke key;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"K", kLetterK, {75}},
      {"k", {0x25, 'k'}, {107}},
      {"M", {0x32, 'M'}, {77}},
      {"grey Left", kGreyLeft, {0, 75}},
      {"grey Right", {0x4D, 0xE0}, {0, 77}},
      {"keypad Left", {0x4B, 0x00}, {0, 75}},
      {"F1", {0x3B, 0x00}, {0, 59}},
      {"Esc", {0x01, 0x1B}, {27}},
      {"Enter", {0x1C, 0x0D}, {13}},
      {"Ctrl-C", {0x2E, 0x03}, {3}},
      {"Ctrl-Break", {0x00, 0x00}, {0, 0}},
      {"Alt-224 typed on the keypad", {0x00, 0xE0}, {0xE0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VirtualPc m;
    m.pc.TypeKey(c.key);
    // The K typed after each key shows that a two-byte key takes exactly one slot and leaves the
    // next key in place.
    m.pc.TypeKey(kLetterK);  // the next key is not touched
    for (uint8_t byte : c.bytes) EXPECT_EQ(m.pc.DosDirectInput(), byte);
    EXPECT_EQ(m.pc.BiosBufferCount(), 1);
    EXPECT_EQ(m.pc.DosDirectInput(), 'K');
    // Every key was already buffered, so no read advances the virtual clock.
    EXPECT_EQ(m.pc.NowUs(), 0u);  // nothing waited
  }
}

// Even with interrupts masked, the key due at 250 ms must arrive; the read waits, and the clock
// stops exactly at the key's time.
TEST(Keyboard, DosInputWaitsForTheNextKeyEvenWhenMasked) {
  VirtualPc m;
  m.pc.ScheduleKey(250'000, kLetterK);
  m.pc.DisableInterrupts();
  EXPECT_EQ(m.pc.DosDirectInput(), 'K');
  EXPECT_EQ(m.pc.NowUs(), 250'000u);
  EXPECT_FALSE(m.pc.InterruptsEnabled());  // the caller's flag comes back
}

// With no key ever scheduled, the wait runs to the stop time, throws Stopped there, and leaves the
// clock at that time.
TEST(Keyboard, DosInputWithoutKeysStopsAtTheStopTime) {
  VirtualPc m;
  m.pc.SetStopTimeUs(1'000'000);
  EXPECT_THROW(m.pc.DosDirectInput(), Stopped);
  EXPECT_EQ(m.pc.NowUs(), 1'000'000u);
}

}  // namespace
}  // namespace machine
