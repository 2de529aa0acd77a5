// The six tables the content compiler writes and the viewer reads: the shape
// of each, its size, their order in one block (the DOS executable's table
// segment, the tables inside a web page) and the names of their raw files.
// Everything that lays the tables out takes it from here: the accessors, the
// compiler and its files, the DOS build, the template fillers, and the build
// scripts, which read the file names below (cmake/TableLayout.cmake).
#pragma once

#include <stdint.h>

namespace content {

// A cell of a text screen is a character byte followed by an attribute byte.
// Pages and the background are as wide as the screen: 80 cells of 8x16 pixels.
inline constexpr uint16_t kCellBytes = 2;
inline constexpr uint16_t kScreenColumns = 80;

// The page store: 12 page records of 80x14 cells, the two title rows first.
inline constexpr uint16_t kPageCount = 12;
inline constexpr uint16_t kPageTitleRows = 2;
inline constexpr uint16_t kPageBodyRows = 12;
inline constexpr uint16_t kPageRows = kPageTitleRows + kPageBodyRows;
inline constexpr uint16_t kPageRecordBytes{kCellBytes * kScreenColumns * kPageRows};

// The background screen covers the whole screen; the credits screen is
// drawn on its own.
inline constexpr uint16_t kBackgroundRows = 30;
inline constexpr uint16_t kCreditsColumns = 47;
inline constexpr uint16_t kCreditsRows = 8;

// The font: 256 glyphs of 16 row bytes, bit 7 the leftmost pixel.
inline constexpr uint16_t kGlyphCount = 256;
inline constexpr uint16_t kGlyphRows = 16;

// The logo: rows of palette indices, and its palette of (red, green, blue)
// 6-bit DAC levels.
inline constexpr uint16_t kLogoWidth = 203;
inline constexpr uint16_t kLogoHeight = 88;
inline constexpr uint16_t kPaletteEntries = 256;

// Braced, so that a size beyond 16 bits does not compile: every table is
// indexed by 16 bits.
inline constexpr uint16_t kPageStoreBytes{kPageCount * kPageRecordBytes};
inline constexpr uint16_t kBackgroundScreenBytes{kCellBytes * kScreenColumns * kBackgroundRows};
inline constexpr uint16_t kCreditsScreenBytes{kCellBytes * kCreditsColumns * kCreditsRows};
inline constexpr uint16_t kFontDataBytes{kGlyphCount * kGlyphRows};
inline constexpr uint16_t kLogoImageBytes{kLogoWidth * kLogoHeight};
inline constexpr uint16_t kLogoPaletteBytes{3 * kPaletteEntries};

// The tables in block order.
enum Table : uint8_t {
  kPageStore,
  kBackgroundScreen,
  kCreditsScreen,
  kFontData,
  kLogoImage,
  kLogoPalette,
  kTableCount
};

struct TableEntry {
  Table table;
  const char* file_name;  // of its raw file
  uint16_t bytes;
};

// One line per table, in block order; the build scripts take the file names
// from these lines.
inline constexpr TableEntry kTables[kTableCount] = {
    {kPageStore, "pagestore.bin", kPageStoreBytes},
    {kBackgroundScreen, "background.bin", kBackgroundScreenBytes},
    {kCreditsScreen, "credits.bin", kCreditsScreenBytes},
    {kFontData, "font.bin", kFontDataBytes},
    {kLogoImage, "logo.bin", kLogoImageBytes},
    {kLogoPalette, "logopal.bin", kLogoPaletteBytes},
};

// Where a table starts in the block; the block's size for kTableCount.
constexpr uint32_t TableOffset(Table table) {
  uint32_t offset = 0;
  for (int i = 0; i < table; ++i) offset += kTables[i].bytes;
  return offset;
}

inline constexpr uint32_t kTableBlockBytes = TableOffset(kTableCount);

constexpr bool ListedInBlockOrder() {
  for (int i = 0; i < kTableCount; ++i)
    if (kTables[i].table != i) return false;
  return true;
}
static_assert(ListedInBlockOrder());
// On DOS the block is one 64 KB segment.
static_assert(kTableBlockBytes <= 0x10000);

}  // namespace content
