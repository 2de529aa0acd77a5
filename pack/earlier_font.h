// The font the built-in pack carried before it drew every character of code
// page 437: above ASCII, most codes were placeholders (the code in hex, in a
// box). Packs made then hold a copy of it, which now hides the complete font.
#pragma once

#include "pack/tables.h"

namespace pack {

// True when the glyphs are exactly those of the earlier built-in font.
bool IsEarlierBuiltInFont(std::span<const uint8_t> font);

}  // namespace pack
