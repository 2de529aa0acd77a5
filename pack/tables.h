// The six tables the content compiler builds, in the byte layout the viewer
// reads (viewer/content/table_layout.h).
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

#include "pack/geometry.h"

namespace pack {

struct Tables {
  std::vector<uint8_t> page_store;    // kPageStoreBytes
  std::vector<uint8_t> background;    // kBackgroundBytes
  std::vector<uint8_t> credits;       // kCreditsBytes
  std::vector<uint8_t> font;          // kFontBytes
  std::vector<uint8_t> logo;          // kLogoBytes
  std::vector<uint8_t> logo_palette;  // kLogoPaletteBytes, 6-bit DAC levels

  bool operator==(const Tables&) const = default;
};

// The table of the layout's list that `which` names.
inline const std::vector<uint8_t>& TableOf(const Tables& tables, content::Table which) {
  constexpr std::vector<uint8_t> Tables::*kInLayoutOrder[] = {
      &Tables::page_store, &Tables::background, &Tables::credits,
      &Tables::font,       &Tables::logo,       &Tables::logo_palette};
  static_assert(std::size(kInLayoutOrder) == content::kTableCount);
  return tables.*kInLayoutOrder[which];
}

// A font while it is checked: 256 glyphs of 16 row bytes, bit 7 leftmost.
using Font = std::array<uint8_t, kFontBytes>;

inline bool GlyphHasInk(std::span<const uint8_t> font, uint8_t code) {
  for (int r = 0; r < kGlyphRows; ++r)
    if (font[code * kGlyphRows + r] != 0) return true;
  return false;
}

}  // namespace pack
