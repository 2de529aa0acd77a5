// A fresh virtual PC on its own virtual clock, for one test case.
#pragma once

#include <cstdint>

#include "machine/clock.h"
#include "machine/pc.h"

namespace machine::testing {

struct VirtualPc {
  explicit VirtualPc(Config config = {}) : pc(std::move(config), clock) {}

  VirtualClock clock;
  Pc pc;
};

// The DAC entry as three values, for comparisons.
struct Rgb {
  uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};

inline Rgb DacRgb(const Pc& pc, uint8_t index) {
  uint8_t rgb[3];
  pc.DacEntry(index, rgb);
  return {rgb[0], rgb[1], rgb[2]};
}

}  // namespace machine::testing
