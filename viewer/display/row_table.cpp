/*
 * Fills the row table with a running sum, one addition per line and no product.
 */
#include "viewer/display/row_table.h"

namespace viewer {

uint32_t RowOffsetTable[kScreenHeight];

void BuildRowTable() {
  uint32_t offset = 0;
  for (uint16_t y = 0; y < kScreenHeight; ++y) {
    RowOffsetTable[y] = offset;
    offset += kScreenWidth;
  }
}

}  // namespace viewer
