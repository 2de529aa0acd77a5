// A picture file made into a logo: upright, fitted into the logo's box on
// black and quantized to DAC levels. What palette indices and fixed entries
// the logo uses is the content compiler's business, not this one's.
#pragma once

#include <stdint.h>

#include <string>

#include "ship/logo_import/quantize.h"

namespace logo_import {

struct ImportedLogo {
  int width = 0;  // the box
  int height = 0;
  // One per pixel of the box: 0 on the black around the picture, else
  // first_index plus the pixel's entry in quantized.levels.
  std::vector<uint8_t> pixels;
  Quantized quantized;   // its indices are those of the fitted picture alone
  int source_width = 0;  // the picture as its file states it, before turning upright
  int source_height = 0;
  int orientation = 1;
};

enum class ImportStatus {
  kDone,
  kUnreadable,  // the file is missing or cannot be read at all
  kUnusable,    // the file is read but is no usable picture
};

// Makes the picture at path into `logo`; otherwise a one-line reason naming
// path in `error`.
ImportStatus ImportLogo(const std::string& path, int box_width, int box_height, int first_index,
                        int max_colours, ImportedLogo& logo, std::string& error);

}  // namespace logo_import
