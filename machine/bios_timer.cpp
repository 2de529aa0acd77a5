// The BIOS time-of-day tick: see bios_timer.h.
#include "machine/bios_timer.h"

#include "machine/bios_data_area.h"

namespace machine {

namespace {

// An hour is 3600000000 us and 65536 ticks: a tick is 3515625/64 us.
constexpr uint64_t kTickUsNumerator = 3515625;
// TickAt multiplies by this before dividing, so 3600000000 us gives exactly 65536 ticks.
constexpr uint64_t kTickUsDenominator = 64;

}  // namespace

BiosTimer::BiosTimer(AddressSpace& address_space, uint32_t seed_ticks)
    : address_space_(address_space) {
  // A seed of a day or more wraps, so 0x1800B0 seeds 0.
  const uint32_t ticks = seed_ticks % kTicksPerDay;
  // The dword is stored low word first, the way Ticks reads it back.
  address_space_.SetWord(bda::kSegment, bda::kTimerTicks, static_cast<uint16_t>(ticks));
  address_space_.SetWord(bda::kSegment, bda::kTimerTicks + 2, static_cast<uint16_t>(ticks >> 16));
}

uint64_t BiosTimer::TickAt(uint64_t time_us) {
  return time_us * kTickUsDenominator / kTickUsNumerator;
}

uint32_t BiosTimer::Ticks() const {
  return address_space_.Word(bda::kSegment, bda::kTimerTicks) |
         uint32_t{address_space_.Word(bda::kSegment, bda::kTimerTicks + 2)} << 16;
}

void BiosTimer::Pass(uint64_t from_us, uint64_t to_us, bool interrupts_enabled) {
  // Counting tick boundaries crossed, rather than dividing each span, carries fractions between
  // calls: 0 to 40000 us crosses none, and 40000 to 80000 us crosses one.
  const uint64_t ticks = TickAt(to_us) - TickAt(from_us);
  if (ticks == 0) return;
  if (interrupts_enabled) {
    Add(ticks);
  } else {
    // However many ticks passed while masked, only one is kept pending.
    pending_ = true;
  }
}

void BiosTimer::ServePending() {
  // At most one tick is served, and the flag is cleared either way.
  if (pending_) Add(1);
  pending_ = false;
}

void BiosTimer::Add(uint64_t ticks) {
  uint64_t count = Ticks() + ticks;
  // Crossing midnight wraps the count and sets the midnight flag.
  if (count >= kTicksPerDay) {
    count %= kTicksPerDay;
    address_space_.SetByte(AddressSpace::Linear(bda::kSegment, bda::kTimerMidnight), 1);
  }
  address_space_.SetWord(bda::kSegment, bda::kTimerTicks, static_cast<uint16_t>(count));
  address_space_.SetWord(bda::kSegment, bda::kTimerTicks + 2, static_cast<uint16_t>(count >> 16));
}

}  // namespace machine
