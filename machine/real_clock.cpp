// The host's monotonic clock for the window front, and the waits of every
// clock that follows real time: see clock.h and host_waits.h.
#include <thread>

#include "machine/clock.h"
#include "machine/host_waits.h"

namespace machine {

namespace {

// Sleeping wakes up late by up to a scheduler slice; the last stretch spins.
constexpr uint64_t kSpinUs = 200;

}  // namespace

void HostSleepUntil(const Clock& clock, uint64_t time_us) {
  const uint64_t now = clock.NowUs();
  if (time_us > now) std::this_thread::sleep_for(std::chrono::microseconds(time_us - now));
}

void HostWaitUntil(const Clock& clock, uint64_t time_us) {
  const uint64_t now = clock.NowUs();
  if (time_us > now + kSpinUs) {
    std::this_thread::sleep_for(std::chrono::microseconds(time_us - now - kSpinUs));
  }
  while (clock.NowUs() < time_us) {
  }
}

uint64_t RealClock::NowUs() const {
  const auto elapsed = std::chrono::steady_clock::now() - start_;
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count());
}

void RealClock::SleepUntilUs(uint64_t time_us) {
  HostSleepUntil(*this, time_us);
}

void RealClock::WaitUntilUs(uint64_t time_us) {
  HostWaitUntil(*this, time_us);
}

}  // namespace machine
