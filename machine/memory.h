// DOS memory allocation. Blocks are counted as DOS counts them: the request
// rounded up to 16-byte paragraphs, plus one paragraph for the memory control
// block in front of it. The memory itself is zeroed host memory owned by the
// PC, held until the PC is switched off.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace machine {

class Memory {
 public:
  explicit Memory(uint32_t free_bytes) : free_bytes_(free_bytes) {}

  // What a block of bytes costs of the free memory.
  static uint32_t Cost(uint16_t bytes);

  uint32_t free_bytes() const { return free_bytes_; }
  // nullptr when the block does not fit.
  void* Allocate(uint16_t bytes);

 private:
  uint32_t free_bytes_;
  std::vector<std::unique_ptr<uint8_t[]>> blocks_;
};

}  // namespace machine
