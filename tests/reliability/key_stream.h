// Fuzz input read as a stream of keystrokes typed over time, and a checked
// run of the viewer with them (SessionChecker).
//
// The first byte is the time of day at power-on (it seeds the wipes' random
// steps). Then events, at most 64, each typed after a gap from the one
// before, starting at power-on. An event byte e holds the gap in its upper
// six bits, g = e >> 2:
//   g 0-15: 5 g ms          within one turn, or between steps of a fade
//   g 16-47: 100 (g - 15) ms  during an opening, a cross-fade or a wipe
//   g 48-63: (g - 47) s       long pauses
// and the kind in its lower two bits, with one or two bytes after it:
//   0  a key of the table below, by the next byte
//   1  any keystroke: scan code, then ASCII code
//   2  a burst: the next byte b types 1 + (b & 31) copies of the table's key
//      b >> 5 (Right, Left, M, K, Up, Down, Ctrl-C, Ctrl-Break) at once
//   3  a printable character, ' ' + (next byte % 95)
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "machine/pc.h"

namespace reliability {

struct TypedKey {
  uint64_t time_us;
  machine::Keystroke key;
};

struct KeyStream {
  uint32_t seed_ticks = 0;
  std::vector<TypedKey> keys;
};

KeyStream DecodeKeyStream(const uint8_t* data, size_t size);

struct CheckedRun {
  std::string failure;  // the first failed check; empty when all held
  int page = 1;         // the page shown when the closing began
  int page_changes = 0;
  int dropped = 0;  // keys typed into a full BIOS buffer
  uint64_t end_us = 0;
};

// Runs the viewer on a fresh PC on the virtual clock with the stream's keys,
// then types ESC once they have all reached the BIOS buffer and there is room
// in it. A stop time well after the last key ends a viewer that hangs.
// on_turn, for tests of the checks, may tamper with the PC after the checks
// of each main-loop turn (numbered from 1).
using TurnHook = std::function<void(machine::Pc& pc, int turn)>;
CheckedRun RunKeyStream(const KeyStream& stream, const TurnHook& on_turn = {});

}  // namespace reliability
