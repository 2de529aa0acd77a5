// The record key: what the window shows, as an animated GIF in the current
// folder, in the format of infoview-headless --gif (exact palette indices,
// true timing). It takes the frames the window presents, on the window's
// thread, so encoding never holds up the viewer.
#pragma once

#include <memory>
#include <string>

#include "front/sdl/frame.h"
#include "host/capture/gif_recorder.h"

namespace sdl {

class Recording {
 public:
  Recording();
  ~Recording();
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;

  // Starts a recording under a new capture name, beginning with the picture
  // shown (if any), or ends the one running; at now_us. Returns the one line
  // to report.
  std::string Toggle(uint64_t now_us, const Frame* shown);
  // Ends a recording still running; nothing when none is.
  std::string Stop(uint64_t now_us);
  // A frame the window presents from time_us on.
  void Add(const Frame& frame, uint64_t time_us);

 private:
  std::unique_ptr<host::GifRecorder> gif_;
  std::string name_;
  uint64_t last_us_ = 0;  // the time of the last frame given to gif_
};

}  // namespace sdl
