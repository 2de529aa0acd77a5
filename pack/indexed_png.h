// Indexed (palette) PNG files: 8-bit pixel indices and an 8-bit RGB palette.
#pragma once

#include <stdint.h>

#include <array>
#include <string>
#include <vector>

namespace pack {

using Rgb = std::array<uint8_t, 3>;

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // row by row
  std::vector<Rgb> palette;     // as many entries as the file holds
};

// Reads an indexed PNG of any palette bit depth; throws ContentError naming
// `shown_name` when the file is missing, broken or not indexed.
IndexedImage ReadIndexedPng(const std::string& path, const std::string& shown_name);

// The image as an 8-bit indexed PNG file's bytes.
std::string EncodeIndexedPng(const IndexedImage& image);

}  // namespace pack
