// The BIOS type-ahead buffer and DOS console input: see keyboard.h.
#include "machine/keyboard.h"

#include "machine/bios_data_area.h"

namespace machine {

namespace {

// The end pointer lies one word past the last of kUsableSlots + 1 slots, two bytes each; keeping
// one slot unused lets head == tail mean only "empty".
constexpr uint16_t kBufferEnd = bda::kKeyboardBuffer + 2 * (KeyboardBuffer::kUsableSlots + 1);

// Moves a pointer on by one word slot; from the last slot, at kBufferEnd - 2, it wraps back to the
// buffer's first slot.
uint16_t Next(uint16_t pointer) {
  return pointer + 2 == kBufferEnd ? bda::kKeyboardBuffer : pointer + 2;
}

}  // namespace

// Sets the bounds words and puts head and tail at the first slot, so Count() starts at 0.
KeyboardBuffer::KeyboardBuffer(AddressSpace& address_space) : address_space_(address_space) {
  address_space_.SetWord(bda::kSegment, bda::kKeyboardBufferStart, bda::kKeyboardBuffer);
  address_space_.SetWord(bda::kSegment, bda::kKeyboardBufferEnd, kBufferEnd);
  address_space_.SetWord(bda::kSegment, bda::kKeyboardHead, bda::kKeyboardBuffer);
  address_space_.SetWord(bda::kSegment, bda::kKeyboardTail, bda::kKeyboardBuffer);
}

// The buffer counts as full when the tail's next slot is the head. The keystroke goes into the
// tail slot before the tail pointer moves past it.
bool KeyboardBuffer::Put(Keystroke key) {
  const uint16_t tail = address_space_.Word(bda::kSegment, bda::kKeyboardTail);
  if (Next(tail) == address_space_.Word(bda::kSegment, bda::kKeyboardHead)) return false;
  address_space_.SetWord(bda::kSegment, tail, static_cast<uint16_t>(key.scan << 8 | key.ascii));
  address_space_.SetWord(bda::kSegment, bda::kKeyboardTail, Next(tail));
  return true;
}

// After a wrap, tail - head is negative, and adding the slot count before the modulo fixes it. For
// example, head at slot 14 and tail at slot 2 give (-12 + 16) % 16 = 4 keystrokes: slots 14, 15, 0
// and 1.
int KeyboardBuffer::Count() const {
  const int head = address_space_.Word(bda::kSegment, bda::kKeyboardHead);
  const int tail = address_space_.Word(bda::kSegment, bda::kKeyboardTail);
  const int slots = KeyboardBuffer::kUsableSlots + 1;
  return ((tail - head) / 2 + slots) % slots;
}

Keystroke KeyboardBuffer::Take() {
  const uint16_t head = address_space_.Word(bda::kSegment, bda::kKeyboardHead);
  const uint16_t word = address_space_.Word(bda::kSegment, head);
  address_space_.SetWord(bda::kSegment, bda::kKeyboardHead, Next(head));
  return {static_cast<uint8_t>(word >> 8), static_cast<uint8_t>(word)};
}

// ASCII E0h counts as extended only with a nonzero scan code. The Ctrl-Break word 0000h is
// extended, so it gives 0 now and its scan code, 0, on the next call.
uint8_t DosConsoleInput::Start(Keystroke key) {
  const bool extended = key.ascii == 0 || (key.ascii == 0xE0 && key.scan != 0);
  if (!extended) return key.ascii;
  pending_ = true;
  pending_scan_ = key.scan;
  return 0;
}

}  // namespace machine
