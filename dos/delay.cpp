// The millisecond delay, measured against the timer itself.
//
// A spin loop calibrated once would keep time only as long as the CPU kept
// its speed; an emulator that changes its speed, or a turbo switch, would
// stretch or shorten every wait after it. So each wait watches the 8254's
// channel 0, which counts the 1,193,182 Hz input clock whatever the CPU does.
// The channel is read through its ports and never reprogrammed: the BIOS
// runs it in mode 3 with a period of 65536 input clocks, in which the count
// falls by two per input clock and goes through its range twice per period.
// Successive readings therefore advance by (previous - current) / 2 input
// clocks as long as they are less than half a period (27 ms) apart; the BIOS
// tick count, one per period, covers a wait that an interrupt or a stalled
// host held up longer than that.
#include <stdint.h>

#include "dos/bios_clock.h"
#include "platform/platform.h"

namespace platform {
namespace {

constexpr uint16_t kTimerCounter0 = 0x40;
constexpr uint16_t kTimerControl = 0x43;
constexpr uint8_t kLatchCounter0 = 0x00;
constexpr uint32_t kClocksPerPeriod = 0x10000;

// The latched count of channel 0. Interrupts stay off between the latch and
// the second byte, so that nothing else can read the channel in between.
uint16_t ReadTimerCount() {
  uint16_t count = kLatchCounter0;
  asm volatile(
      "pushfw\n\t"
      "cli\n\t"
      "outb %%al, %[control]\n\t"
      "inb %[counter], %%al\n\t"
      "movb %%al, %%ah\n\t"
      "inb %[counter], %%al\n\t"
      "xchgb %%al, %%ah\n\t"
      "popfw"
      : "+a"(count)
      : [control] "N"(kTimerControl), [counter] "N"(kTimerCounter0)
      : "memory");
  return count;
}

uint16_t TickWord() {
  return ReadFarWord(dos::kBiosDataSegment, dos::kTickCountLow);
}

// Input clocks in ms milliseconds, 1193.182 per millisecond, in 32 bits.
uint32_t ClocksFor(uint16_t ms) {
  return static_cast<uint32_t>(ms) * 1193 + static_cast<uint32_t>(ms) * 182 / 1000;
}

}  // namespace

// Nothing to start: the timer runs from power-on.
void StartRuntime() {}

void DelayMs(uint16_t ms) {
  const uint32_t wanted = ClocksFor(ms);
  const uint16_t first_tick = TickWord();
  uint16_t previous = ReadTimerCount();
  uint32_t counted = 0;  // input clocks seen through the counter
  while (counted < wanted) {
    const uint16_t count = ReadTimerCount();
    counted += static_cast<uint16_t>(previous - count) >> 1;
    previous = count;
    // Each tick after the first one seen marks a whole period gone by. A
    // tick count that went backwards (midnight) says nothing.
    const uint16_t ticks = static_cast<uint16_t>(TickWord() - first_tick);
    if (ticks >= 2 && ticks < 0x8000) {
      const uint32_t at_least = (static_cast<uint32_t>(ticks) - 1) * kClocksPerPeriod;
      if (at_least > counted) counted = at_least;
    }
  }
}

}  // namespace platform
