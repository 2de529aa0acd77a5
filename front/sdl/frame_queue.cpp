/*
 * A ring of eight preallocated frames under mutex_. OnRetrace, on the viewer's thread, copies
 * latest_ into the slot after the last queued one. Take, on the window thread, swaps the oldest
 * slot with the caller's frame, so frames circulate rather than being allocated. latest_ and the
 * version fields are touched only by the viewer's thread.
 */
#include "front/sdl/frame_queue.h"

#include <cstring>
#include <utility>

namespace sdl {

FrameQueue::FrameQueue(std::function<void()> wake) : wake_(std::move(wake)) {
  for (std::unique_ptr<Frame>& slot : slots_) slot = std::make_unique<Frame>();
}

void FrameQueue::OnRetrace(uint64_t time_us, const machine::FrameView& view) {
  ++retraces_;
  if (!view.graphics || view.width != Frame::kWidth || view.height != Frame::kHeight) return;
  // The first frame is always new. Later ones run memcmp only when the version moved or is unknown
  // after NewPc.
  const bool new_pixels =
      latest_.pixels == nullptr ||
      ((view.pixels_version != latest_version_ || !version_known_) &&
       std::memcmp(latest_.pixels->data(), view.pixels, sizeof(Frame::Pixels)) != 0);
  latest_version_ = view.pixels_version;
  version_known_ = true;
  const bool new_dac = std::memcmp(latest_.dac.data(), view.dac, latest_.dac.size()) != 0;
  if (!new_pixels && !new_dac) return;
  if (new_pixels) {
    // Queued frames and the window may still show the old picture: a new one.
    auto pixels = std::make_shared_for_overwrite<Frame::Pixels>();
    std::memcpy(pixels->data(), view.pixels, pixels->size());
    latest_.pixels = std::move(pixels);
  }
  std::memcpy(latest_.dac.data(), view.dac, latest_.dac.size());
  latest_.retrace = retraces_;
  latest_.time_us = time_us;
  {
    std::lock_guard lock(mutex_);
    // Full: the oldest is dropped and its slot reused. With first_ 3 and count_ 8, first_ becomes
    // 4 and the new frame goes to (4 + 7) % 8 = 3.
    if (count_ == kCapacity) {
      first_ = (first_ + 1) % kCapacity;
      --count_;
      ++dropped_;
    }
    *slots_[(first_ + count_) % kCapacity] = latest_;
    ++count_;
  }
  // Called after the lock is released.
  wake_();
}

// latest_ is kept, so the new PC's first frame is still compared byte by byte against it.
void FrameQueue::NewPc() {
  version_known_ = false;
  std::lock_guard lock(mutex_);
  first_ = 0;
  count_ = 0;
}

bool FrameQueue::Take(std::unique_ptr<Frame>& frame) {
  std::lock_guard lock(mutex_);
  if (count_ == 0) return false;
  std::swap(frame, slots_[first_]);
  first_ = (first_ + 1) % kCapacity;
  --count_;
  return true;
}

bool FrameQueue::Empty() const {
  std::lock_guard lock(mutex_);
  return count_ == 0;
}

uint64_t FrameQueue::dropped() const {
  std::lock_guard lock(mutex_);
  return dropped_;
}

}  // namespace sdl
