// What other threads hand to the PC: keys typed (Pc::TypeKey) and the
// power-off (Pc::PowerOff). The PC's own thread takes them at its next
// platform call; the pending flag lets every call see an empty inbox without
// taking the lock.
#pragma once

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "machine/pc.h"

namespace machine {

class Inbox {
 public:
  void PostKey(Keystroke key) {
    std::lock_guard lock(mutex_);
    keys_.push_back(key);
    pending_.store(true, std::memory_order_release);
  }
  void PostPowerOff() {
    std::lock_guard lock(mutex_);
    power_off_ = true;
    pending_.store(true, std::memory_order_release);
  }

  bool Pending() const { return pending_.load(std::memory_order_acquire); }

  struct Posted {
    std::vector<Keystroke> keys;  // in the order they were typed
    bool power_off;               // stays true once posted
  };
  // Empties the inbox.
  Posted Take() {
    std::lock_guard lock(mutex_);
    Posted posted{std::move(keys_), power_off_};
    keys_.clear();
    pending_.store(false, std::memory_order_relaxed);
    return posted;
  }

 private:
  std::mutex mutex_;
  std::vector<Keystroke> keys_;
  bool power_off_ = false;
  std::atomic<bool> pending_{false};
};

}  // namespace machine
