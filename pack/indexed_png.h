// Indexed (palette) PNG files: 8-bit pixel indices and an 8-bit RGB palette.
#pragma once

#include <stdint.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pack/problem_list.h"

namespace pack {

using Rgb = std::array<uint8_t, 3>;

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // row by row
  std::vector<Rgb> palette;     // as many entries as the file holds
};

// Reads an indexed PNG of any palette bit depth from the bytes of its file.
// Its header's size must be width x height, checked before anything else is
// read; a file that is broken, not indexed or of another size is a problem.
std::optional<IndexedImage> DecodeIndexedPng(std::string_view bytes, int width, int height,
                                             FileProblems& problems);

}  // namespace pack
