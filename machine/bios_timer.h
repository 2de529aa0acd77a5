// The BIOS time-of-day count at 0040:006C: the timer interrupt (IRQ 0) adds 1
// about 18.2 times a second, 65536 ticks an hour, and wraps to 0 at midnight
// (1573040 ticks), setting the midnight flag at 0040:0070. While interrupts are
// masked the count stands still; the interrupt controller keeps one pending
// tick, which is served when interrupts are enabled again.
#pragma once

#include <cstdint>

#include "machine/address_space.h"

namespace machine {

class BiosTimer {
 public:
  static constexpr uint32_t kTicksPerDay = 0x1800B0;

  BiosTimer(AddressSpace& address_space, uint32_t seed_ticks);

  // Tick number (counted from power-on) of the last tick at or before time_us.
  static uint64_t TickAt(uint64_t time_us);

  // Time moved from from_us to to_us with interrupts enabled or masked.
  void Pass(uint64_t from_us, uint64_t to_us, bool interrupts_enabled);
  // Interrupts were enabled again: the pending tick, if any, is served.
  void ServePending();

  uint32_t Ticks() const;

 private:
  void Add(uint64_t ticks);

  AddressSpace& address_space_;
  bool pending_ = false;
};

}  // namespace machine
