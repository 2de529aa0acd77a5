// Pacing the virtual PC against the browser's clock: see pacer.h.
#include "front/web/pacer.h"

#include "front/web/browser.h"
#include "front/web/rgba_frame.h"

namespace web {

namespace {

// Further behind than this (a hidden tab's timers may wait a minute), the PC
// carries on from the browser's now instead of hurrying through the waits it
// missed. A shorter stall (a busy machine) is made up, so that the PC's time
// keeps step with the browser's.
constexpr uint64_t kMaxLagUs = 1000000;
// Running this long without a sleep (the PC behind the browser's clock), the
// pacer still lets the browser paint and take keys.
constexpr uint64_t kMaxBusyUs = 50000;

Pacer* bound = nullptr;

}  // namespace

Pacer::Pacer(machine::Pc& pc, bool replay)
    : pc_(pc),
      replaying_(replay),
      origin_us_(BrowserNowUs() - pc.NowUs()),
      last_sleep_us_(BrowserNowUs()) {
  pc_.AddObserver(this);
  bound = this;
}

Pacer::~Pacer() {
  bound = nullptr;
}

void Pacer::OnRetrace(uint64_t time_us, const machine::FrameView& /*frame*/) {
  if (frame_due_ || replaying_) return;
  frame_due_ = true;
  frame_due_us_ = time_us;
}

void Pacer::OnKeyboardIdle(uint64_t time_us) {
  if (!replaying_) return;
  replaying_ = false;
  origin_us_ = BrowserNowUs() - time_us;
  frame_due_ = true;
  frame_due_us_ = time_us;
}

void Pacer::CatchUp() {
  if (frame_due_) {
    // Time passes only in the PC's waits, and the pacer follows each one:
    // the screen now is the screen of the first retrace in that wait.
    SleepUntil(frame_due_us_);
    const machine::FrameView frame = pc_.Frame();
    rgba_.resize(size_t{frame.width} * frame.height * 4);
    FrameToRgba(frame, rgba_.data());
    BrowserPresent(rgba_.data(), frame.width, frame.height, frame_due_us_);
    frame_due_ = false;
  }
  SleepUntil(pc_.NowUs());
}

uint64_t Pacer::BrowserPcUs() const {
  return BrowserNowUs() - origin_us_;
}

void Pacer::SleepUntil(uint64_t pc_us) {
  // A replay goes at full speed, giving the browser only its turns.
  const uint64_t now = replaying_ ? pc_us : BrowserPcUs();
  if (now > pc_us + kMaxLagUs) origin_us_ += now - pc_us;
  if (pc_us >= now + 1000) {
    BrowserSleep(static_cast<uint32_t>((pc_us - now + 500) / 1000));
  } else if (BrowserNowUs() - last_sleep_us_ >= kMaxBusyUs) {
    BrowserSleep(0);
  } else {
    return;
  }
  last_sleep_us_ = BrowserNowUs();
}

void PaceToBrowser() {
  if (bound != nullptr) bound->CatchUp();
}

}  // namespace web
