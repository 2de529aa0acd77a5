// A pack's compiled tables as one block of bytes, in the order and sizes of
// the DOS executable's table segment: how contentc hands a pack to the
// executable and to the web page it writes.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "viewer/content/table_set.h"

namespace host {

// Page store, background screen, credits screen, font, logo image, logo palette.
inline constexpr size_t kTableBlockSizes[6] = {26880, 4800, 752, 4096, 17864, 768};
inline constexpr size_t kTableBlockBytes = 55160;

// The table set whose arrays lie in block, kTableBlockBytes long.
inline TableSet TableSetInBlock(const uint8_t* block) {
  const uint8_t* table[6];
  for (int i = 0; i < 6; ++i) {
    table[i] = block;
    block += kTableBlockSizes[i];
  }
  return {table[0], table[1], table[2], table[3], table[4], table[5]};
}

}  // namespace host
