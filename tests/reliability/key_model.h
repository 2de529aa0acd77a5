// The road of typed keys to the viewer's main loop, modelled apart from the
// viewer: the BIOS type-ahead buffer, which holds 15 keystrokes and drops a key
// typed into a full buffer, and DOS's console input, which gives an extended
// key as 0 and then its scan code. The main loop keeps the byte it ends on.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>

#include "machine/pc.h"

namespace reliability {

inline constexpr uint8_t kBackwardByte = 75;  // Left arrow, or a typed 'K'
inline constexpr uint8_t kForwardByte = 77;   // Right arrow, or a typed 'M'
inline constexpr uint8_t kEscapeByte = 27;

// The byte a keystroke leaves for the main loop to act on: the scan code of
// an extended key (ASCII 00h, or E0h from a grey key), else the ASCII code.
uint8_t MainLoopByte(machine::Keystroke key);

// The page shown after the main loop has acted on byte, on page (1-12).
uint8_t PageAfter(uint8_t page, uint8_t byte);

class KeyModel {
 public:
  static constexpr int kBufferSlots = 15;

  void Type(uint64_t time_us, machine::Keystroke key);

  // A poll of the main loop at time_us: the keys typed until then reach the
  // buffer in order, then one keystroke is taken. Its main-loop byte, or none
  // when the buffer was empty.
  std::optional<uint8_t> Poll(uint64_t time_us);

  // The keys typed until time_us reach the buffer, or are dropped.
  void StoreUntil(uint64_t time_us);

  int Waiting() const { return static_cast<int>(buffer_.size()); }
  int Dropped() const { return dropped_; }

 private:
  std::multimap<uint64_t, machine::Keystroke> typed_;  // not yet in the buffer
  std::deque<machine::Keystroke> buffer_;
  int dropped_ = 0;
};

}  // namespace reliability
