// What the virtual PC's DAC holds, read past the ports: nothing is traced and
// the DAC's own read and write indices stay as they are.
#pragma once

#include <array>
#include <cstdint>

#include "machine/pc.h"

namespace testsupport {

// One DAC entry, for comparisons.
struct Rgb {
  uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};

inline Rgb DacRgb(const machine::Pc& pc, uint8_t index) {
  uint8_t rgb[3];
  pc.DacEntry(index, rgb);
  return {rgb[0], rgb[1], rgb[2]};
}

// All 256 entries, red, green and blue of entry i at 3 * i.
inline std::array<uint8_t, 768> DacTable(const machine::Pc& pc) {
  std::array<uint8_t, 768> dac{};
  for (int i = 0; i < 256; ++i) pc.DacEntry(static_cast<uint8_t>(i), dac.data() + 3 * i);
  return dac;
}

}  // namespace testsupport
