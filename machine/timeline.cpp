// The PC's timeline: keys, timer ticks and retrace starts applied in time
// order as the clock moves; the stop time and power-off. See pc_state.h.
#include <algorithm>

#include "machine/pc_state.h"
#include "machine/retrace.h"

namespace machine {
namespace {

// Steps of a wait that end closer than this to the wait's end are timed
// precisely, so that a late wake-up cannot run past the end.
constexpr uint64_t kPreciseStepUs = 1000;

}  // namespace

void Pc::State::Enter() {
  ++calls_;
  CatchUp();
  // CatchUp has brought processed_us_ up to now: no second clock read.
  if (stop_us_ != 0 && processed_us_ >= stop_us_) throw Stopped{};
}

void Pc::State::WaitUntil(uint64_t time_us) {
  const bool stops = stop_us_ != 0 && time_us > stop_us_;
  const uint64_t end = stops ? stop_us_ : time_us;
  for (;;) {
    CatchUp();
    if (Now() >= end) break;
    uint64_t next = std::min(end, retrace::FrameStartUs(next_retrace_frame_));
    if (!scheduled_keys_.empty()) next = std::min(next, scheduled_keys_.begin()->first);
    // Only the end of the wait needs precision; a step well before it (a
    // retrace) may come a little late.
    if (end - next > kPreciseStepUs) {
      clock.SleepUntilUs(next);
    } else {
      clock.WaitUntilUs(next);
    }
  }
  if (stops) throw Stopped{};
}

void Pc::State::WaitForKeystroke() {
  while (keyboard.Empty()) {
    uint64_t next = retrace::FrameStartUs(retrace::FrameAt(Now()) + 1);
    if (!scheduled_keys_.empty()) next = std::min(next, scheduled_keys_.begin()->first);
    WaitUntil(next);
  }
}

void Pc::State::Unmask() {
  interrupts.enabled = true;
  timer.ServePending();
  while (!interrupts.waiting_keys.empty()) {
    Deliver(interrupts.waiting_keys.front());
    interrupts.waiting_keys.pop_front();
  }
}

void Pc::State::NoteKeyboardPoll() {
  if (!keyboard.Empty() || !interrupts.waiting_keys.empty() || !scheduled_keys_.empty()) return;
  for (Observer* observer : observers) observer->OnKeyboardIdle(Now());
}

void Pc::State::Advance(uint64_t now) {
  if (inbox.Pending()) DrainInbox();
  if (powered_off_) throw Stopped{};
  while (!scheduled_keys_.empty() && scheduled_keys_.begin()->first <= now) {
    Deliver(scheduled_keys_.begin()->second);
    scheduled_keys_.erase(scheduled_keys_.begin());
  }
  if (now <= processed_us_) return;
  timer.Pass(processed_us_, now, interrupts.enabled);
  for (uint64_t start; (start = retrace::FrameStartUs(next_retrace_frame_)) <= now;) {
    ++next_retrace_frame_;
    ++stats.retraces;
    const FrameView frame = adapter.Frame();
    for (Observer* observer : observers) observer->OnRetrace(start, frame);
  }
  processed_us_ = now;
}

void Pc::State::DrainInbox() {
  const Inbox::Posted posted = inbox.Take();
  powered_off_ = powered_off_ || posted.power_off;
  for (Keystroke key : posted.keys) Deliver(key);
}

// The keyboard interrupt: it waits while interrupts are masked.
void Pc::State::Deliver(Keystroke key) {
  if (!interrupts.enabled) {
    interrupts.waiting_keys.push_back(key);
    return;
  }
  const bool stored = keyboard.Put(key);
  trace.Line(Now(), stored ? "key" : "keydrop", {{"scan", key.scan}, {"ascii", key.ascii}});
}

}  // namespace machine
