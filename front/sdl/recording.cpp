/*
 * Runs one GIF recording at a time, feeding it presented frames with times that never go back.
 */
#include "front/sdl/recording.h"

#include <algorithm>

#include "front/sdl/capture_name.h"

namespace sdl {

Recording::Recording() = default;
Recording::~Recording() = default;

std::string Recording::Toggle(uint64_t now_us, const Frame* shown) {
  // With a recording running, this key press is the stop.
  if (gif_ != nullptr) return Stop(now_us);
  name_ = NewCaptureName("gif");
  std::string error;
  gif_ = host::GifRecorder::Create(name_, error);
  if (gif_ == nullptr) return "recording not started: " + error;
  last_us_ = now_us;
  // The picture already up goes in at the start time, so the recording opens with what was on
  // screen.
  if (shown != nullptr) Add(*shown, now_us);
  return "recording into " + name_ + " (the record key again ends it)";
}

std::string Recording::Stop(uint64_t now_us) {
  if (gif_ == nullptr) return "";
  // Taken out first, so the recording ends whatever Finish says.
  std::unique_ptr<host::GifRecorder> gif = std::move(gif_);
  std::string error;
  if (gif->empty()) return "recording ended before a picture; " + name_ + " not written";
  if (!gif->Finish(now_us, error)) return "recording not saved: " + error;
  return "recording saved to " + name_;
}

void Recording::Add(const Frame& frame, uint64_t time_us) {
  if (gif_ == nullptr) return;
  const machine::FrameView view = frame.View();
  // A frame retraced before the recording began starts at its beginning: the
  // recorder's times only go forward.
  last_us_ = std::max(last_us_, time_us);
  gif_->OnRetrace(last_us_, view);
}

}  // namespace sdl
