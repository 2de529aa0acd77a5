// The page the next page change draws from: its two title lines and its body,
// split out of the page store.
#pragma once

#include <stdint.h>

#include "viewer/content/table_layout.h"

namespace viewer {

inline constexpr uint8_t kPageCount = content::kPageCount;
inline constexpr uint16_t kTextColumns = content::kScreenColumns;
inline constexpr uint16_t kBodyRows = content::kPageBodyRows;
inline constexpr uint16_t kTextLayerBytes = kTextColumns * kBodyRows;

// One title line: its 80 character codes and their attributes.
struct TitleRow {
  uint8_t chars[kTextColumns];
  uint8_t attrs[kTextColumns];
};

extern TitleRow TitleA;  // the upper title line, pixel lines 128-143
extern TitleRow TitleB;  // the lower title line, pixel lines 176-191

// The body's TextLayers: 12 rows of 80 cells as two planes, the cell of row r
// and column c at r * 80 + c. Allocated once at start-up.
extern uint8_t* CharLayer;
extern uint8_t* AttrLayer;

// Splits page record page (1-12) into TitleA, TitleB and the TextLayers.
// Draws nothing and allocates nothing.
void LoadPage(uint8_t page);

}  // namespace viewer
