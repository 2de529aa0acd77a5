/*
 * Replay rewrites the log's times in place, capping each gap, the first one from zero included, at
 * kRestUs: keys at 8 s and 20 s become 5 s and 10 s.
 */
#include "front/sdl/key_log.h"

#include <algorithm>

namespace sdl {

const std::vector<LoggedKey>& KeyLog::Replay() {
  uint64_t before = 0, replayed_before = 0;
  for (LoggedKey& logged : keys_) {
    const uint64_t pause = std::min(logged.time_us - std::min(logged.time_us, before), kRestUs);
    before = logged.time_us;
    logged.time_us = replayed_before + pause;
    replayed_before = logged.time_us;
  }
  return keys_;
}

}  // namespace sdl
