// Runs the virtual PC at the pace of the browser's clock.
//
// The PC keeps its virtual clock, so that a run in the page goes exactly as
// the same run headless. After each call through which the PC's time passes
// (a delay, a retrace poll) the pacer sleeps until the browser's clock has
// caught up. Deadlines are carried forward: a late wake-up (browsers clamp
// and round timers) is taken off the next sleep, so a 64-step fade of 20 ms
// steps still takes 64 x 20 ms overall. A frame is put on the canvas at the
// browser time of the first retrace that shows it.
//
// A run that begins with a replay (the studio's preview brought to where the
// keys typed so far led, on an edited pack) goes at full speed and shows
// nothing until the viewer first waits for a key with none left to replay:
// then it is at rest where the keys led, its screen is shown at once, and the
// pacing starts from there.
#pragma once

#include <cstdint>
#include <vector>

#include "machine/pc.h"

namespace web {

class Pacer final : public machine::Observer {
 public:
  // The PC's present time is taken as the browser's now (with replay, once
  // the replay has come to rest). Watches pc's retraces and keyboard and
  // binds itself for PaceToBrowser() while it lives.
  explicit Pacer(machine::Pc& pc, bool replay = false);
  ~Pacer() override;
  Pacer(const Pacer&) = delete;
  Pacer& operator=(const Pacer&) = delete;

  void OnRetrace(uint64_t time_us, const machine::FrameView& frame) override;
  void OnKeyboardIdle(uint64_t time_us) override;
  bool replaying() const { return replaying_; }

  // Shows the frame a retrace has brought since the last call, then sleeps
  // until the browser's clock reaches the PC's.
  void CatchUp();

 private:
  // Sleeps until the browser's clock reaches the PC time pc_us.
  void SleepUntil(uint64_t pc_us);
  uint64_t BrowserPcUs() const;  // the browser's now on the PC's timeline

  machine::Pc& pc_;
  bool replaying_;
  uint64_t origin_us_;      // browser time of PC time 0
  uint64_t last_sleep_us_;  // browser time of the last sleep's end
  bool frame_due_ = false;
  uint64_t frame_due_us_ = 0;  // PC time of the first retrace not yet shown
  std::vector<uint8_t> rgba_;
};

// The bound pacer's CatchUp(); nothing when none is bound.
void PaceToBrowser();

}  // namespace web
