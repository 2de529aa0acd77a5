// The keys typed into the window's viewer, kept so that a restarted viewer
// (the pack was edited) can be brought to where the keys led.
#pragma once

#include <cstdint>
#include <vector>

#include "machine/pc.h"

namespace sdl {

struct LoggedKey {
  uint64_t time_us;  // on the clock of the PC it was typed into
  machine::Keystroke key;
};

class KeyLog {
 public:
  // No animation of the viewer lasts this long (the opening, the longest,
  // takes under 4 s): a longer pause between keys leaves it at rest, and the
  // replay shortens the pause to this without changing where the keys lead.
  static constexpr uint64_t kRestUs = 5'000'000;

  void Add(uint64_t time_us, machine::Keystroke key) { keys_.push_back({time_us, key}); }

  // The keys again, for a new PC from power-on: the same order and spacing,
  // but no pause longer than kRestUs. The log takes these times, on the new
  // PC's clock.
  const std::vector<LoggedKey>& Replay();

 private:
  std::vector<LoggedKey> keys_;
};

}  // namespace sdl
