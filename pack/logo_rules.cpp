#include "pack/logo_rules.h"

#include <array>

#include "pack/dac_colour.h"
#include "pack/tables.h"

namespace pack {

namespace {

std::string Triple(int a, int b, int c) {
  return "(" + std::to_string(a) + ", " + std::to_string(b) + ", " + std::to_string(c) + ")";
}

}  // namespace

bool IsLogoColour(int index) {
  return (index >= 24 && index <= 198) || (index >= 227 && index <= 249);
}

int FixedLogoLevel(int index) {
  if (IsLogoColour(index)) return -1;
  if (index >= 200 && index <= 225) return index % 2 == 0 ? 21 : 42;
  return 0;
}

LogoTables BuildLogo(const IndexedImage& picture, FileProblems& problems) {
  if (picture.width != kLogoWidth || picture.height != kLogoHeight)
    problems.End(0, "the picture is " + std::to_string(picture.width) + "x" +
                        std::to_string(picture.height) + "; it must be 203x88");
  LogoTables logo{picture.pixels, std::vector<uint8_t>(kLogoPaletteBytes, 0)};
  // One problem for each index the logo may not use, naming its first pixel.
  std::array<int, 256> uses{};
  std::array<size_t, 256> first{};
  for (size_t i = 0; i < logo.image.size(); ++i)
    if (uses[logo.image[i]]++ == 0) first[logo.image[i]] = i;
  for (int index = 1; index < 256; ++index) {
    if (uses[index] == 0 || IsLogoColour(index)) continue;
    const int others = uses[index] - 1;
    problems.Add(0, "pixel (" + std::to_string(first[index] % kLogoWidth) + ", " +
                        std::to_string(first[index] / kLogoWidth) + ") uses index " +
                        std::to_string(index) +
                        (others ? " (and " + std::to_string(others) + " more pixels do)" : "") +
                        "; the logo uses 0, 24-198 and 227-249");
  }
  for (int index = 0; index < 256; ++index) {
    Rgb colour =
        index < static_cast<int>(picture.palette.size()) ? picture.palette[index] : Rgb{0, 0, 0};
    int fixed = FixedLogoLevel(index);
    for (int k = 0; k < 3; ++k) logo.palette[3 * index + k] = DacFrom8Bit(colour[k]);
    const uint8_t* dac = &logo.palette[3 * index];
    if (fixed >= 0 && (dac[0] != fixed || dac[1] != fixed || dac[2] != fixed))
      problems.Add(
          0, "palette entry " + std::to_string(index) + " is " + Triple(dac[0], dac[1], dac[2]) +
                 " in DAC levels; it must be " + Triple(fixed, fixed, fixed) +
                 (index >= 200 && index <= 225 ? " (a page index grey)" : " (black, unused)"));
  }
  return logo;
}

}  // namespace pack
