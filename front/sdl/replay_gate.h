// Between the window's PC and its frame queue, for runs that begin with a
// replay (the viewer restarted on an edited pack, brought to where the keys
// typed so far led).
//
// While the replay runs on virtual time no frame reaches the window, which
// keeps the last picture of the run before. When the viewer first waits for a
// key with none left to replay, it is at rest where the keys led: the clock
// goes over to real time and frames flow again. Frame times are put on one
// session timeline across restarts, continuing from where the run before
// ended, so that recordings and the frame log never go back in time.
#pragma once

#include <atomic>
#include <cstdint>

#include "front/sdl/frame_queue.h"
#include "machine/replay_clock.h"

namespace sdl {

class ReplayGate final : public machine::Observer {
 public:
  explicit ReplayGate(FrameQueue& queue) : queue_(queue) {}

  // Before a run starts (no viewer running): its clock, still at power-on,
  // and the session time it continues from. Without a replay the clock goes
  // over to real time at once.
  void Begin(machine::ReplayClock& clock, uint64_t session_us, bool replay);

  // The viewer's thread.
  void OnRetrace(uint64_t time_us, const machine::FrameView& view) override;
  void OnKeyboardIdle(uint64_t time_us) override;

  // Any thread: the session time of a time on the running PC's clock.
  uint64_t SessionUs(uint64_t pc_us) const;

 private:
  FrameQueue& queue_;
  void HandOver(uint64_t time_us);

  machine::ReplayClock* clock_ = nullptr;
  uint64_t continue_from_us_ = 0;
  bool handed_over_ = false;
  std::atomic<int64_t> offset_us_{0};  // session time minus PC time
};

}  // namespace sdl
