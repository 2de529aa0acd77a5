// Whole screens of character cells, drawn glyph by glyph.
#pragma once

#include <stdint.h>

#include "viewer/content/table_layout.h"
#include "viewer/content/tables.h"

namespace viewer {

inline constexpr uint16_t kBackgroundColumns = content::kScreenColumns;
inline constexpr uint16_t kBackgroundRows = content::kBackgroundRows;
inline constexpr uint16_t kCreditsColumns = content::kCreditsColumns;
inline constexpr uint16_t kCreditsRows = content::kCreditsRows;
inline constexpr uint16_t kCreditsX = 128;
inline constexpr uint16_t kCreditsY = 176;

// Draws cell (c, r) of a width x height screen at (x0 + 8c, y0 + 16r), rows
// from the top, each from the left; only ink pixels are set. The screen is
// copied a row of cells at a time: width <= kBackgroundColumns.
void DrawCellScreen(CellScreenCopier screen, uint16_t width, uint16_t height, uint16_t x0,
                    uint16_t y0);

// The background screen over the whole 640x480 screen.
void DrawBackgroundScreen();

}  // namespace viewer
