/*
 * Checks a decoded logo against a logo's palette layout and builds the logo tables: the pixels as
 * they stand and 256 palette entries reduced to 6-bit DAC levels. Indices 24-198 and 227-249 are
 * the logo's own colours. Every other index has a fixed level: 200-225 alternate between grey
 * levels 21 and 42, and the rest are black. Pixels on free indices and fixed entries holding other
 * levels are joined into one problem. A picture of the wrong size ends the check.
 */
#include "pack/logo_rules.h"

#include <algorithm>
#include <array>

#include "pack/dac_colour.h"
#include "pack/tables.h"

namespace pack {

namespace {

std::string Triple(const Rgb& c) {
  return "(" + std::to_string(c[0]) + ", " + std::to_string(c[1]) + ", " + std::to_string(c[2]) +
         ")";
}

// "1-15", "7", "1-3, 7 and 199-201": the indices in ranges, at most four.
std::string Ranges(const std::array<bool, 256>& in) {
  std::vector<std::string> ranges;
  for (int i = 0; i < 256; ++i) {
    // A range is taken only from its first index. For example, indices {1,2,3,7} give "1-3" and
    // "7", which read "1-3 and 7".
    if (!in[i] || (i > 0 && in[i - 1])) continue;
    int end = i;
    while (end < 255 && in[end + 1]) ++end;
    ranges.push_back(end == i ? std::to_string(i) : std::to_string(i) + "-" + std::to_string(end));
  }
  std::string text;
  const size_t shown = std::min<size_t>(ranges.size(), 4);
  for (size_t r = 0; r < shown; ++r)
    text += (r == 0 ? "" : r + 1 == shown && shown == ranges.size() ? " and " : ", ") + ranges[r];
  return shown < ranges.size() ? text + " and more" : text;
}

// The pixels that use indices a logo leaves free, in a few words; "" when
// there are none.
std::string FreeIndicesUsed(const std::vector<uint8_t>& pixels) {
  std::array<bool, 256> used{};
  // pixels.size() marks "none found". The first offending pixel's offset becomes (x, y) by
  // kLogoWidth; with 203 columns, offset 205 is (2, 1).
  size_t first = pixels.size();
  for (size_t i = 0; i < pixels.size(); ++i) {
    const uint8_t index = pixels[i];
    // Index 0 is allowed in pixels, even though its entry is fixed black.
    if (index == 0 || IsLogoColour(index)) continue;
    used[index] = true;
    first = std::min(first, i);
  }
  if (first == pixels.size()) return "";
  const int count = static_cast<int>(std::count(used.begin(), used.end(), true));
  return "pixels use " + std::string(count == 1 ? "index " : "indices ") + Ranges(used) +
         " (the first at (" + std::to_string(first % kLogoWidth) + ", " +
         std::to_string(first / kLogoWidth) + ")), which a logo leaves free";
}

// The fixed palette entries the file gets wrong, in a few words; "" when
// there are none. Colours are given as the file holds them.
std::string FixedEntriesChanged(const IndexedImage& picture, const std::vector<uint8_t>& dac) {
  std::array<bool, 256> changed{};
  int count = 0, first = -1;
  for (int index = 0; index < 256; ++index) {
    const int fixed = FixedLogoLevel(index);
    const uint8_t* level = &dac[3 * index];
    // A negative value marks a logo colour, which is free. Levels are compared after DacFrom8Bit,
    // so any 8-bit value that rounds to the fixed level passes.
    if (fixed < 0 || (level[0] == fixed && level[1] == fixed && level[2] == fixed)) continue;
    changed[index] = true;
    if (count++ == 0) first = index;
  }
  if (count == 0) return "";
  if (count > 1) return "palette entries " + Ranges(changed) + " are not the logo's fixed colours";
  // Entries past the file's palette count as black, as BuildLogo fills them.
  const Rgb colour =
      first < static_cast<int>(picture.palette.size()) ? picture.palette[first] : Rgb{0, 0, 0};
  // Level 21 becomes 85 and level 42 becomes 170, so only level 0 is named "black".
  const uint8_t fixed = DacTo8Bit(static_cast<uint8_t>(FixedLogoLevel(first)));
  return "palette entry " + std::to_string(first) + " is " + Triple(colour) + ", not " +
         (fixed == 0 ? std::string("black")
                     : "the page index grey " + Triple({fixed, fixed, fixed}));
}

}  // namespace

bool IsLogoColour(int index) {
  return (index >= 24 && index <= 198) || (index >= 227 && index <= 249);
}

int FixedLogoLevel(int index) {
  if (IsLogoColour(index)) return -1;
  // For example, 200 gives 21 and 201 gives 42; 0-23, 199, 226 and 250-255 give 0.
  if (index >= 200 && index <= 225) return index % 2 == 0 ? 21 : 42;
  return 0;
}

LogoTables BuildLogo(const IndexedImage& picture, FileProblems& problems) {
  if (picture.width != kLogoWidth || picture.height != kLogoHeight)
    problems.End(0, "the picture is " + std::to_string(picture.width) + "x" +
                        std::to_string(picture.height) + "; it must be 203x88");
  LogoTables logo{picture.pixels, std::vector<uint8_t>(kLogoPaletteBytes, 0)};
  for (int index = 0; index < 256; ++index) {
    const Rgb colour =
        index < static_cast<int>(picture.palette.size()) ? picture.palette[index] : Rgb{0, 0, 0};
    // Each channel is rounded to nearest, so 255 becomes (255*63+127)/255 = 63.
    for (int k = 0; k < 3; ++k) logo.palette[3 * index + k] = DacFrom8Bit(colour[k]);
  }
  // A palette laid out otherwise is one problem: it comes from a picture
  // made for something else, which the import makes into a logo whole.
  std::string wrong;
  // Both checks run, so one message reports free indices and wrong fixed entries together.
  for (const std::string& part :
       {FreeIndicesUsed(logo.image), FixedEntriesChanged(picture, logo.palette)})
    if (!part.empty()) wrong += (wrong.empty() ? "" : "; ") + part;
  if (!wrong.empty())
    problems.Add(0, "the palette is not laid out as a logo's: " + wrong +
                        "; contentc --import-logo makes a logo.png from any picture");
  // The tables are returned even when the palette problem was added.
  return logo;
}

}  // namespace pack
