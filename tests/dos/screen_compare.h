// Compares two screenshots by what they show: each pixel's colour through its
// own file's palette, as the 6-bit DAC value it stands for.
#pragma once

#include <stdint.h>

#include <set>
#include <string>

#include "tests/dos/indexed_screen.h"

namespace dostest {

struct ScreenDifference {
  long pixels = 0;  // pixels of another colour; all of them when the sizes differ
  int first_x = -1;
  int first_y = -1;
  std::string Describe() const;
};

// Pixels whose index in `expected` is one of `ignored` are left out (the
// pulsing page index entry, which no two runs catch at the same level).
ScreenDifference CompareColours(const IndexedScreen& expected, const IndexedScreen& actual,
                                const std::set<uint8_t>& ignored = {});

}  // namespace dostest
