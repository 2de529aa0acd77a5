// The clock of a replay followed by real time: see replay_clock.h.
#include "machine/replay_clock.h"

#include "machine/host_waits.h"

namespace machine {

// During replay it returns the stored virtual time. After hand-over it adds the real time elapsed
// to the virtual time reached, so the clock goes on without a jump.
uint64_t ReplayClock::NowUs() const {
  if (replaying()) return virtual_us_.load(std::memory_order_relaxed);
  const auto elapsed = std::chrono::steady_clock::now() - real_start_;
  return handed_over_us_ +
         static_cast<uint64_t>(
             std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count());
}

// During replay a wait moves virtual time forward only and returns at once. At 5000 µs, waiting
// until 3000 leaves the time at 5000.
void ReplayClock::WaitUntilUs(uint64_t time_us) {
  if (replaying()) {
    if (time_us > virtual_us_.load(std::memory_order_relaxed)) {
      virtual_us_.store(time_us, std::memory_order_relaxed);
    }
    return;
  }
  HostWaitUntil(*this, time_us);
}

void ReplayClock::SleepUntilUs(uint64_t time_us) {
  if (replaying()) {
    WaitUntilUs(time_us);
    return;
  }
  HostSleepUntil(*this, time_us);
}

// Repeated calls do nothing. Both fields are written before the release store, so a thread that
// sees replaying() turn false reads them already set.
void ReplayClock::HandOver() {
  if (!replaying()) return;
  handed_over_us_ = virtual_us_.load(std::memory_order_relaxed);
  real_start_ = std::chrono::steady_clock::now();
  replaying_.store(false, std::memory_order_release);
}

}  // namespace machine
