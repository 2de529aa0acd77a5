// A clock that runs a replay at full speed, then goes on in real time.
//
// Until HandOver() it is a virtual clock: time moves only when the PC waits,
// at no real cost, so keys scheduled over minutes replay in milliseconds.
// From HandOver() on it is the host's monotonic clock, counting on from the
// virtual time reached: time never jumps and never runs backwards. A front
// restarting the viewer on new content uses it to bring the new run to where
// the old one was, then carries on as a RealClock would.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "machine/clock.h"

namespace machine {

class ReplayClock final : public Clock {
 public:
  // NowUs is safe from any thread; the other calls come from the thread that
  // runs the PC.
  uint64_t NowUs() const override;
  void WaitUntilUs(uint64_t time_us) override;
  void SleepUntilUs(uint64_t time_us) override;

  // From now on, real time.
  void HandOver();
  bool replaying() const { return replaying_.load(std::memory_order_acquire); }

 private:
  std::atomic<bool> replaying_{true};
  std::atomic<uint64_t> virtual_us_{0};
  // Set before replaying_ turns false, read only after.
  std::chrono::steady_clock::time_point real_start_;
  uint64_t handed_over_us_ = 0;
};

}  // namespace machine
