// What the display shows, as the RGBA bytes of a canvas: each pixel's VRAM
// byte looked up in the DAC, 6-bit components widened to 8 bits.
#pragma once

#include <cstdint>

#include "machine/pc.h"

namespace web {

// Fills rgba (frame.width * frame.height * 4 bytes). Text mode, which the
// fronts do not show, comes out black.
void FrameToRgba(const machine::FrameView& frame, uint8_t* rgba);

}  // namespace web
