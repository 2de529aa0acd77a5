// Code page 437, the PC's character set, and its Unicode forms: the one table
// between the font's codes and the characters of a pack's sources.
//   - codes 1-31 and 127 are the graphic forms the PC shows for them
//     (☺ ☻ ♥ ... ⌂), never control characters;
//   - 32-126 are ASCII; 128-254 letters, symbols, box, block and shade
//     characters; 255 is the no-break space U+00A0;
//   - code 0 has no character: a source cannot write it.
// Five codes have a second Unicode form in use (E1h ß β, E6h µ μ, EAh Ω and
// the ohm sign, EDh φ ϕ, EEh ε ∈): both are read, the first is written.
#pragma once

#include <stdint.h>

#include <optional>
#include <string>

namespace pack {

// The character a code shows, in its written form; 0 for code 0.
char32_t Cp437Character(uint8_t code);

// The code of a character of either form, or nothing outside the code page.
std::optional<uint8_t> Cp437Code(char32_t character);

// The character a code shows as UTF-8, as sources and messages write it; ""
// for code 0.
std::string Cp437Text(uint8_t code);

}  // namespace pack
