// The 256-colour palette a VGA-compatible BIOS loads into the DAC when it sets
// a mode: the sixteen standard colours, a grey ramp, nine rings of 24 hues
// (three brightnesses by three saturations) and eight blacks.
#pragma once

#include <array>
#include <cstdint>

namespace machine {

const std::array<uint8_t, 768>& DefaultPalette();

}  // namespace machine
