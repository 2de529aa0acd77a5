/*
 * Defines platform::DelayMs and PortIn for the test build. Each one shows the call to the watcher
 * registered by the live WatchWaits guard, then forwards it to the bound PC. A single pointer
 * holds the watcher, so guards do not nest.
 */
#include "tests/reliability/watched_waits.h"

#include "machine/binding.h"
#include "platform/platform.h"

namespace reliability {
namespace {

// Null when no guard is alive; the calls then only forward.
WaitWatcher* watcher = nullptr;

}  // namespace

WatchWaits::WatchWaits(WaitWatcher& w) {
  watcher = &w;
}

WatchWaits::~WatchWaits() {
  watcher = nullptr;
}

}  // namespace reliability

namespace platform {

void DelayMs(uint16_t ms) {
  // The watcher runs before the delay passes, so a turn's checks see the PC as it is when the
  // delay starts.
  if (reliability::watcher != nullptr) reliability::watcher->BeforeDelay(ms);
  machine::BoundPc().DelayMs(ms);
}

uint8_t PortIn(uint16_t port) {
  if (reliability::watcher != nullptr) reliability::watcher->BeforePortIn(port);
  return machine::BoundPc().PortIn(port);
}

}  // namespace platform
