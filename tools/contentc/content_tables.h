// The six tables contentc builds, in the byte layout the viewer reads.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <array>
#include <vector>

constexpr int kScreenColumns = 80;
constexpr int kPageRows = 14;  // two title lines and twelve body lines
constexpr int kPageCount = 12;
constexpr int kBackgroundRows = 30;
constexpr int kCreditsColumns = 47;
constexpr int kCreditsRows = 8;
constexpr int kGlyphRows = 16;
constexpr int kLogoWidth = 203;
constexpr int kLogoHeight = 88;

// Two bytes (code and attribute) per cell, so one page record is 2 * 80 * 14 = 2240 bytes.
constexpr size_t kPageRecordBytes = 2 * kScreenColumns * kPageRows;
constexpr size_t kPageStoreBytes = kPageCount * kPageRecordBytes;
constexpr size_t kBackgroundBytes = 2 * kScreenColumns * kBackgroundRows;
constexpr size_t kCreditsBytes = 2 * kCreditsColumns * kCreditsRows;
// A glyph is 16 bytes, one per pixel row, for each of the 256 codes.
constexpr size_t kFontBytes = 256 * kGlyphRows;
// One byte per logo pixel: 203 * 88 = 17864 bytes.
constexpr size_t kLogoBytes = kLogoWidth * kLogoHeight;
// Three bytes, red, green and blue, for each of 256 palette entries.
constexpr size_t kLogoPaletteBytes = 256 * 3;

using Font = std::array<uint8_t, kFontBytes>;

struct ContentTables {
  std::vector<uint8_t> pageStore;
  std::vector<uint8_t> background;
  std::vector<uint8_t> credits;
  Font font{};
  std::vector<uint8_t> logo;
  std::vector<uint8_t> logoPalette;
};

// Scans the 16 row bytes starting at code * 16; a glyph whose row bytes are all zero has no ink.
inline bool GlyphHasInk(const Font& font, uint8_t code) {
  for (int r = 0; r < kGlyphRows; ++r)
    if (font[code * kGlyphRows + r] != 0) return true;
  return false;
}
