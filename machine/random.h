// The runtime's pseudo-random source: xorshift32 (13, 17, 5) on a seed
// scrambled by a 32-bit hash, mapped to 0 <= r < n without bias by Lemire's
// multiply-shift with rejection. Only 32-bit arithmetic, deterministic per seed.
#pragma once

#include <cstdint>

namespace machine {

class Random {
 public:
  Random() { Seed(0); }
  void Seed(uint32_t seed);
  // n >= 1.
  uint16_t Below(uint16_t n);

 private:
  uint32_t Next();
  uint32_t state_ = 1;
};

}  // namespace machine
