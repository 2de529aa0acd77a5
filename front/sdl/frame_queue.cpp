#include "front/sdl/frame_queue.h"

#include <cstring>
#include <utility>

namespace sdl {

FrameQueue::FrameQueue(std::function<void()> wake)
    : wake_(std::move(wake)), latest_(std::make_unique<Frame>()) {
  for (std::unique_ptr<Frame>& slot : slots_) slot = std::make_unique<Frame>();
}

void FrameQueue::OnRetrace(uint64_t time_us, const machine::FrameView& view) {
  ++retraces_;
  if (!view.graphics || view.width != Frame::kWidth || view.height != Frame::kHeight) return;
  Frame& latest = *latest_;
  if (has_latest_ && std::memcmp(latest.pixels.data(), view.pixels, latest.pixels.size()) == 0 &&
      std::memcmp(latest.dac.data(), view.dac, latest.dac.size()) == 0) {
    return;
  }
  std::memcpy(latest.pixels.data(), view.pixels, latest.pixels.size());
  std::memcpy(latest.dac.data(), view.dac, latest.dac.size());
  latest.retrace = retraces_;
  latest.time_us = time_us;
  has_latest_ = true;
  {
    std::lock_guard lock(mutex_);
    if (count_ == kCapacity) {
      first_ = (first_ + 1) % kCapacity;
      --count_;
      ++dropped_;
    }
    *slots_[(first_ + count_) % kCapacity] = latest;
    ++count_;
  }
  wake_();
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
