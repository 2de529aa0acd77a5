// The runtime's pseudo-random source: see random.h.
#include "machine/random.h"

namespace machine {

void Random::Seed(uint32_t seed) {
  // Murmur3's finaliser, so that neighbouring seeds (successive clock ticks)
  // start far apart; xorshift must not start at 0.
  uint32_t x = seed + 0x9E3779B9u;
  x ^= x >> 16;
  x *= 0x85EBCA6Bu;
  x ^= x >> 13;
  x *= 0xC2B2AE35u;
  x ^= x >> 16;
  state_ = x != 0 ? x : 1;
}

uint32_t Random::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

uint16_t Random::Below(uint16_t n) {
  // The high 16 bits times n: the product's high half is the result, its low
  // half decides whether the draw falls in the few values that would bias it.
  uint32_t product = (Next() >> 16) * n;
  if ((product & 0xFFFF) < n) {
    const uint32_t threshold = (0x10000u - n) % n;
    while ((product & 0xFFFF) < threshold) product = (Next() >> 16) * n;
  }
  return static_cast<uint16_t>(product >> 16);
}

}  // namespace machine
