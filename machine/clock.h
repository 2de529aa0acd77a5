// Time for the virtual PC, in microseconds since power-on.
//
// VirtualClock: time moves only when the PC waits (delays, retrace waits), and
// a wait costs no real time. RealClock: time is the host's monotonic clock; a
// wait sleeps, then spins briefly for accuracy.
#pragma once

#include <chrono>
#include <cstdint>

namespace machine {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual uint64_t NowUs() const = 0;
  // Returns once NowUs() >= time_us.
  virtual void WaitUntilUs(uint64_t time_us) = 0;
  // Returns at about time_us, possibly a little later: for the steps of a
  // wait whose end needs no precision (a retrace on the way to a delay's end).
  virtual void SleepUntilUs(uint64_t time_us) { WaitUntilUs(time_us); }
};

class VirtualClock final : public Clock {
 public:
  uint64_t NowUs() const override { return now_us_; }
  void WaitUntilUs(uint64_t time_us) override {
    if (time_us > now_us_) now_us_ = time_us;
  }

 private:
  uint64_t now_us_ = 0;
};

// Thread-safe to read; a front's viewer thread waits on it.
class RealClock final : public Clock {
 public:
  RealClock() : start_(std::chrono::steady_clock::now()) {}
  uint64_t NowUs() const override;
  void WaitUntilUs(uint64_t time_us) override;
  void SleepUntilUs(uint64_t time_us) override;

 private:
  std::chrono::steady_clock::time_point start_;
};

}  // namespace machine
