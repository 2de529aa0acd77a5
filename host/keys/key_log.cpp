/*
 * Builds key logs that lead a viewer to a page or the credits, and rewrites a log's times for
 * replay on a fresh clock.
 */
#include "host/keys/key_log.h"

#include <algorithm>

#include "host/keys/keys.h"
#include "pack/geometry.h"

namespace host {

KeyLog KeyLog::ToPlace(int place) {
  // From page 1, Right reaches page p after p - 1 changes, Left after
  // kPageCount + 1 - p.
  const bool credits = place == kCreditsPlace;
  const int backward = pack::kPageCount + 1 - place;
  // Ties go forward. Page 7 takes 6 Rights or 6 Lefts, so Right is used; page 8 takes 7 Rights
  // against 5 Lefts, so Left is used.
  const bool forward = !credits && place - 1 <= backward;
  const int count = credits ? 1 : forward ? place - 1 : backward;
  const machine::Keystroke key = *KeyByName(credits ? "Esc" : forward ? "Right" : "Left");
  KeyLog log;
  for (int i = 1; i <= count; ++i) log.Add(static_cast<uint64_t>(i) * kRestUs, key);
  return log;
}

const std::vector<LoggedKey>& KeyLog::Replay() {
  uint64_t before = 0, replayed_before = 0;
  for (LoggedKey& logged : keys_) {
    // The inner min turns a time earlier than the one before into a pause of 0. Keys at 1 s and 20
    // s replay at 1 s and 6 s.
    const uint64_t pause = std::min(logged.time_us - std::min(logged.time_us, before), kRestUs);
    before = logged.time_us;
    logged.time_us = replayed_before + pause;
    replayed_before = logged.time_us;
  }
  return keys_;
}

}  // namespace host
