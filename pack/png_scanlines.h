// A PNG picture's inflated image data: rows of palette indices of 1, 2, 4 or
// 8 bits, each after its filter byte, in one pass or in the seven passes of
// Adam7 interlacing.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

namespace pack {

struct ScanlineLayout {
  int width = 0;
  int height = 0;
  int depth = 8;            // bits per index
  bool interlaced = false;  // Adam7
};

// How many bytes of image data a picture of this layout holds.
size_t ScanlineBytes(const ScanlineLayout& layout);

// The indices, one byte a pixel, row by row; false with a reason when a row's
// filter is unknown. data holds exactly ScanlineBytes(layout) bytes.
bool ReadScanlines(std::vector<uint8_t> data, const ScanlineLayout& layout,
                   std::vector<uint8_t>& pixels, std::string& why);

}  // namespace pack
