// The hand-over of frames from the viewer's thread to the window's.
//
// The PC calls OnRetrace on the viewer's thread at every retrace of its 60 Hz
// display. A frame that differs from the one before goes into a small queue
// and the window thread is woken. An unchanged frame costs a compare of the
// palette and nothing else: the pixels are compared only when display memory
// was written since, and copied only when they changed, so the idle main
// loop, which pulses the palette and leaves the pixels alone, stays cheap.
// The window thread presents queued frames oldest first, one per refresh of
// the host display, so each step of a fade is shown once, in order. When the
// window thread falls behind by more than the queue holds (a stalled desktop,
// a host display slower than 60 Hz), the oldest waiting frame is dropped and
// counted.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "front/sdl/frame.h"
#include "machine/pc.h"

namespace sdl {

class FrameQueue final : public machine::Observer {
 public:
  // Eight frames (133 ms at 60 Hz): the window thread may stall that long on
  // a busy machine without losing a step. While it keeps up, one or two are
  // waiting at most.
  static constexpr size_t kCapacity = 8;

  // wake is called on the viewer's thread after a frame was queued.
  explicit FrameQueue(std::function<void()> wake);

  // Viewer's thread. Text mode and modes other than 640x480 are not queued.
  void OnRetrace(uint64_t time_us, const machine::FrameView& view) override;

  // While no viewer runs, before one starts on a new PC: frames still waiting
  // are dropped (they show the run before), and the new PC's display memory
  // versions mean nothing to the frames taken so far.
  void NewPc();

  // Window thread: swaps the oldest queued frame into frame; false when none
  // is waiting. frame must hold a Frame, which goes back into the pool.
  bool Take(std::unique_ptr<Frame>& frame);
  bool Empty() const;
  uint64_t dropped() const;

 private:
  std::function<void()> wake_;

  mutable std::mutex mutex_;
  std::array<std::unique_ptr<Frame>, kCapacity> slots_;
  size_t first_ = 0;
  size_t count_ = 0;
  uint64_t dropped_ = 0;

  // Viewer's thread only.
  uint64_t retraces_ = 0;
  Frame latest_;                 // the frame queued last; no pixels before the first
  uint64_t latest_version_ = 0;  // the display memory version latest_ was taken at
  bool version_known_ = false;   // latest_version_ is of the PC that runs
};

}  // namespace sdl
