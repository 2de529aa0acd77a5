// The millisecond busy delay, calibrated at start against the BIOS clock tick.
//
// Calibration counts how many turns of a spin loop fit between two ticks. The
// delay then runs the very same loop (same instructions, same far memory read)
// on a word of its own that never changes, so a turn costs what it cost while
// calibrating.
#include <stdint.h>

#include "dos/bios_clock.h"
#include "dos/segments.h"
#include "platform/platform.h"

namespace platform {
namespace {

uint32_t turns_per_ms;
const uint16_t kSteadyWord = 0x55AA;

// Runs at most `turns` turns while the word at segment:offset still equals
// `value`; returns the turns left.
uint32_t Spin(uint32_t turns, uint16_t segment, uint16_t offset, uint16_t value) {
  asm volatile(
      "movw %w[segment], %%fs\n"
      "1:\n\t"
      "cmpw %w[value], %%fs:(%k[offset])\n\t"
      "jne 2f\n\t"
      "decl %k[turns]\n\t"
      "jnz 1b\n"
      "2:"
      : [turns] "+r"(turns)
      : [segment] "r"(segment), [offset] "r"(static_cast<uint32_t>(offset)), [value] "r"(value)
      : "cc", "memory");
  return turns;
}

uint16_t TickWord() {
  return ReadFarWord(dos::kBiosDataSegment, dos::kTickCountLow);
}

}  // namespace

// The delay is the only service that needs starting.
void StartRuntime() {
  constexpr uint32_t kForever = 0xFFFFFFFF;
  Spin(kForever, dos::kBiosDataSegment, dos::kTickCountLow, TickWord());  // to a tick edge
  uint32_t turns_per_tick =
      kForever - Spin(kForever, dos::kBiosDataSegment, dos::kTickCountLow, TickWord());
  // A tick is 54.925 ms, 1099 / 20.
  turns_per_ms = turns_per_tick * 20 / 1099;
  if (turns_per_ms == 0) turns_per_ms = 1;
}

void DelayMs(uint16_t ms) {
  uint16_t offset = static_cast<uint16_t>(reinterpret_cast<uintptr_t>(&kSteadyWord));
  for (; ms != 0; --ms) Spin(turns_per_ms, dos::DataSegment(), offset, kSteadyWord);
}

}  // namespace platform
