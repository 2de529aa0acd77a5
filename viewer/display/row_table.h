// The byte offset of every scan line of the 640x480x8 screen in display
// memory, so that finding a pixel's address is a table look-up, not a product.
#pragma once

#include <stdint.h>

namespace viewer {

inline constexpr uint16_t kScreenWidth = 640;
inline constexpr uint16_t kScreenHeight = 480;

// Entry y is y * 640. The line length is that of the one mode the viewer
// draws in, not read from the mode information.
extern uint32_t RowOffsetTable[kScreenHeight];

void BuildRowTable();

}  // namespace viewer
