/*
 * Runs the viewer on a virtual PC that a Grabber observer watches, copying the screen at requested
 * times. Type and Grab only schedule work and return the run for chaining, so they come before
 * Run. Run then runs the viewer, detaches the trace and parses it into events, and frame() reads
 * the grabs after that.
 */
#include "tests/viewer/viewer_run.h"

#include <stdexcept>

namespace viewer_test {

class ViewerRun::Grabber : public machine::Observer {
 public:
  // Inserts an empty frame; an empty pixel vector means the frame is not yet grabbed.
  void Want(uint64_t ms) { frames_[ms]; }

  void OnRetrace(uint64_t time_us, const machine::FrameView& view) override {
    for (auto& [ms, frame] : frames_) {
      // Only the first retrace at or after ms fills a frame; e.g. Grab(100) waits for time_us >=
      // 100000.
      if (!frame.pixels.empty() || time_us < ms * 1000) continue;
      frame.t_us = time_us;
      frame.pixels.assign(view.pixels, view.pixels + 640 * 480);
      std::copy(view.dac, view.dac + 768, frame.dac.begin());
    }
  }

  const Frame& Get(uint64_t ms) const {
    const auto found = frames_.find(ms);
    if (found == frames_.end() || found->second.pixels.empty()) {
      throw std::logic_error("no frame grabbed at " + std::to_string(ms) + " ms");
    }
    return found->second;
  }

 private:
  std::map<uint64_t, Frame> frames_;
};

ViewerRun::ViewerRun(machine::Config config)
    : pc_(std::make_unique<machine::Pc>(std::move(config), clock_)),
      grabber_(std::make_unique<Grabber>()) {
  pc_->AddObserver(grabber_.get());
}

ViewerRun::~ViewerRun() = default;

ViewerRun& ViewerRun::Type(uint64_t ms, machine::Keystroke key) {
  pc_->ScheduleKey(ms * 1000, key);
  return *this;
}

ViewerRun& ViewerRun::Grab(uint64_t ms) {
  grabber_->Want(ms);
  return *this;
}

ViewerRun& ViewerRun::NoTrace() {
  tracing_ = false;
  return *this;
}

host::RunResult ViewerRun::Run(uint64_t stop_ms) {
  pc_->SetStopTimeUs(stop_ms * 1000);
  if (tracing_) pc_->SetTrace(&trace_);
  const host::RunResult result = host::RunViewer(*pc_);
  pc_->SetTrace(nullptr);
  events_ = ParseTrace(trace_.str());
  return result;
}

const Frame& ViewerRun::frame(uint64_t ms) const {
  return grabber_->Get(ms);
}

}  // namespace viewer_test
