// The viewer's waits, shown to a watcher before they pass: each millisecond
// delay and each port read (the retrace waits poll port 3DAh). Linking
// watched_waits.cpp replaces the virtual PC's own binding of these two calls
// (machine/platform_waits.cpp); without a watcher they behave the same.
#pragma once

#include <cstdint>

namespace reliability {

class WaitWatcher {
 public:
  virtual ~WaitWatcher() = default;
  virtual void BeforeDelay(uint16_t ms) = 0;
  virtual void BeforePortIn(uint16_t port) = 0;
};

// Shows the waits to watcher for the lifetime of the guard.
class WatchWaits {
 public:
  explicit WatchWaits(WaitWatcher& watcher);
  ~WatchWaits();
  WatchWaits(const WatchWaits&) = delete;
  WatchWaits& operator=(const WatchWaits&) = delete;
};

}  // namespace reliability
