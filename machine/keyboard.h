// The keyboard as the BIOS and DOS present it.
//
// The BIOS type-ahead buffer lives in the BIOS data area: 16 word slots at
// 0040:001E, a head pointer at 0040:001A (the next keystroke to take) and a
// tail pointer at 0040:001C (where the keyboard interrupt stores the next one),
// both offsets relative to segment 0040h. The buffer is empty when head equals
// tail, so 15 slots are usable; a keystroke typed into a full buffer is dropped.
// Each slot holds the ASCII code in its low byte and the scan code in its high
// byte, as the BIOS's keyboard interrupt stores them.
//
// DOS function 07h reads through interrupt 16h function 00h, which hands out
// the grey keys of an enhanced keyboard (ASCII E0h) like the keypad ones
// (ASCII 00h). A key without ASCII code then comes out as 0, and its scan code
// on the next call. Ctrl-Break leaves the word 0000h in the buffer, which
// therefore reads as 0, then 0.
#pragma once

#include <cstdint>

#include "machine/address_space.h"
#include "machine/pc.h"

namespace machine {

class KeyboardBuffer {
 public:
  static constexpr int kUsableSlots = 15;

  // Power-on: an empty buffer.
  explicit KeyboardBuffer(AddressSpace& address_space);

  // What the keyboard interrupt does with a keystroke: false when the buffer
  // is full and the key is dropped.
  bool Put(Keystroke key);
  int Count() const;
  bool Empty() const { return Count() == 0; }
  // Takes the keystroke at the head; the buffer must not be empty.
  Keystroke Take();

 private:
  AddressSpace& address_space_;
};

// DOS function 07h on top of the BIOS buffer: a keystroke gives one or two
// bytes.
class DosConsoleInput {
 public:
  // True when the second byte of an extended key is due.
  bool HasPending() const { return pending_; }
  uint8_t TakePending() {
    pending_ = false;
    return pending_scan_;
  }
  // The first byte for a keystroke just taken from the BIOS buffer.
  uint8_t Start(Keystroke key);

 private:
  bool pending_ = false;
  uint8_t pending_scan_ = 0;
};

}  // namespace machine
