// The font while fontgen makes it: each glyph made once, by its character of
// code page 437 (pack/cp437.h), and read back to make others from it.
#pragma once

#include <optional>
#include <string>

#include "pack/tables.h"
#include "tools/fontgen/glyph.h"

namespace fontgen {

class FontBuilder {
 public:
  // Makes the glyph of a character, which must be of the code page and not
  // made before.
  void Add(char32_t character, const Glyph& glyph);
  void AddCode(uint8_t code, const Glyph& glyph);

  // The glyph made for a character before.
  const Glyph& Of(char32_t character) const;

  // Every glyph, once all 256 are made.
  pack::Font Font() const;

 private:
  std::array<std::optional<Glyph>, 256> glyphs_;
};

// Stops fontgen with a message: the generator's own data is wrong.
[[noreturn]] void Fail(const std::string& message);

}  // namespace fontgen
