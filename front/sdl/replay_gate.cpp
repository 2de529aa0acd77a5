/*
 * Holds frames back until the run's clock hands over to real time, then passes them on under
 * session times.
 */
#include "front/sdl/replay_gate.h"

namespace sdl {

void ReplayGate::Begin(machine::ReplayClock& clock, uint64_t session_us, bool replay) {
  clock_ = &clock;
  continue_from_us_ = session_us;
  handed_over_ = false;
  queue_.NewPc();
  if (!replay) HandOver(clock.NowUs());
}

void ReplayGate::OnRetrace(uint64_t time_us, const machine::FrameView& view) {
  if (handed_over_) queue_.OnRetrace(SessionUs(time_us), view);
}

void ReplayGate::OnKeyboardIdle(uint64_t time_us) {
  if (!handed_over_) HandOver(time_us);
}

void ReplayGate::HandOver(uint64_t time_us) {
  clock_->HandOver();
  // Example: continuing from 5000000 and handing over at PC time 2000000 gives 3000000, so a
  // retrace at 2500000 is session time 5500000.
  offset_us_.store(static_cast<int64_t>(continue_from_us_) - static_cast<int64_t>(time_us));
  handed_over_ = true;
}

uint64_t ReplayGate::SessionUs(uint64_t pc_us) const {
  return static_cast<uint64_t>(static_cast<int64_t>(pc_us) + offset_us_.load());
}

}  // namespace sdl
