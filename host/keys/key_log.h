// The keys typed into a viewer, kept so that a restarted viewer (the pack was
// edited: the window's live reload, the studio's preview) can be brought to
// where the keys led by typing them again on a virtual clock at full speed.
#pragma once

#include <cstdint>
#include <vector>

#include "machine/pc.h"

namespace host {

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

  // Where the keys lead: page 1 to 12 at rest, or the credits screen.
  static constexpr int kCreditsPlace = 0;

  // The keys that bring a viewer from power-on to `place` at rest, one
  // each kRestUs: the pages the shorter way round, the credits by Esc.
  static KeyLog ToPlace(int place);

  void Add(uint64_t time_us, machine::Keystroke key) { keys_.push_back({time_us, key}); }
  const std::vector<LoggedKey>& keys() const { return keys_; }

  // The keys again, for a new PC from power-on: the same order and spacing,
  // but no pause longer than kRestUs. The log takes these times, on the new
  // PC's clock.
  const std::vector<LoggedKey>& Replay();

 private:
  std::vector<LoggedKey> keys_;
};

}  // namespace host
