/*
 * Keeps one optional glyph per code page 437 code, fills each at most once through Add or AddCode,
 * and flattens all 256 into the packed font. Any misuse ends the run through Fail.
 */
#include "tools/fontgen/font_builder.h"

#include <cstdio>
#include <cstdlib>

#include "pack/cp437.h"

namespace fontgen {

namespace {

// A character outside the code page stops the run, naming it by its code point in four or more hex
// digits.
uint8_t CodeOf(char32_t character) {
  std::optional<uint8_t> code = pack::Cp437Code(character);
  if (!code) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(character));
    Fail(std::string(hex) + " is not in code page 437");
  }
  return *code;
}

}  // namespace

void Fail(const std::string& message) {
  std::fprintf(stderr, "fontgen: %s\n", message.c_str());
  std::exit(1);
}

void FontBuilder::Add(char32_t character, const Glyph& glyph) {
  AddCode(CodeOf(character), glyph);
}

void FontBuilder::AddCode(uint8_t code, const Glyph& glyph) {
  if (glyphs_[code]) Fail("glyph " + std::to_string(code) + " is made twice");
  glyphs_[code] = glyph;
}

const Glyph& FontBuilder::Of(char32_t character) const {
  const std::optional<Glyph>& glyph = glyphs_[CodeOf(character)];
  if (!glyph) Fail("glyph " + pack::Cp437Text(CodeOf(character)) + " is used before it is made");
  return *glyph;
}

pack::Font FontBuilder::Font() const {
  pack::Font font{};
  // Each glyph takes kGlyphRows consecutive bytes, so row 3 of code 65 lands at 65 * kGlyphRows +
  // 3.
  for (int code = 0; code < 256; ++code) {
    if (!glyphs_[code]) Fail("glyph " + std::to_string(code) + " is not made");
    for (int r = 0; r < pack::kGlyphRows; ++r)
      font[code * pack::kGlyphRows + r] = (*glyphs_[code])[r];
  }
  return font;
}

}  // namespace fontgen
