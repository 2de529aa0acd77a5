// Screenshots as indexed PNG files: each pixel is its palette index as in
// VRAM, the palette is the DAC widened to 8 bits per component.
#pragma once

#include <string>

#include "machine/pc.h"

namespace host {

// Writes frame to path by the rule of output_file.h; false and a one-line reason
// naming path on failure.
bool SaveIndexedPng(const machine::FrameView& frame, const std::string& path, std::string& error);

}  // namespace host
