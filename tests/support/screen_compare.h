// Compares two screenshots by what they show: each pixel's colour as the
// 6-bit DAC value it stands for.
#pragma once

#include <stdint.h>

#include <set>
#include <string>

#include "tests/support/screenshot.h"

namespace testsupport {

struct ScreenDifference {
  long pixels = 0;  // pixels of another colour; all of them when the sizes differ
  int first_x = -1;
  int first_y = -1;
  std::string Describe() const;
};

// Pixels whose palette index in `expected` is one of `ignored` are left out
// (the pulsing page index entry, which no two runs catch at the same level).
ScreenDifference CompareColours(const Screenshot& expected, const Screenshot& actual,
                                const std::set<uint8_t>& ignored = {});

// The 6-bit DAC value that an 8-bit component stands for. DOSBox widens v to
// (v << 2) | (v >> 4), the headless front to (v * 255 + 31) / 63; both give v
// back when shifted right by two.
Rgb DacColour(const Rgb& colour);

}  // namespace testsupport
