// DOS memory allocation: see memory.h.
#include "machine/memory.h"

namespace machine {

uint32_t Memory::Cost(uint16_t bytes) {
  return (uint32_t{bytes} + 15) / 16 * 16 + 16;
}

void* Memory::Allocate(uint16_t bytes) {
  const uint32_t cost = Cost(bytes);
  if (cost > free_bytes_) return nullptr;
  free_bytes_ -= cost;
  blocks_.push_back(std::make_unique<uint8_t[]>(cost - 16));  // value-initialised: zeroed
  return blocks_.back().get();
}

}  // namespace machine
