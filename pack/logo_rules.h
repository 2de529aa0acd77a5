// The logo: a 203x88 indexed picture and its palette, turned into the
// LogoImage and the LogoPalette (6-bit DAC levels).
//
// Pixels use index 0 (black) and the logo colours 24-198 and 227-249 only.
// Palette entries 0-23, 199, 226 and 250-255 are black; 200-225 are the page
// index greys, (21, 21, 21) at even and (42, 42, 42) at odd indices. Entries
// the file does not hold count as black.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "pack/indexed_png.h"
#include "pack/problem_list.h"

namespace pack {

struct LogoTables {
  std::vector<uint8_t> image;
  std::vector<uint8_t> palette;
};

bool IsLogoColour(int index);

// The grey level (all three channels) of a fixed palette entry, or -1 for a
// logo colour.
int FixedLogoLevel(int index);

// The logo colours faded in first, with the lettering; 227-249 come last.
inline constexpr int kFirstLogoColour = 24;
inline constexpr int kFirstFadeColours = 175;  // 24-198

// Checks the picture and builds the tables; pixels that use indices the logo
// may not use and palette entries that break their rule are one problem.
LogoTables BuildLogo(const IndexedImage& picture, FileProblems& problems);

}  // namespace pack
