/*
 * Makes text fit to show by decoding it as UTF-8, one sequence at a time, and escaping control
 * characters and invalid bytes; also cuts source excerpts to a fixed number of characters.
 */
#include "pack/shown_text.h"

#include <cstdio>

#include "pack/utf8.h"

namespace pack {

namespace {

constexpr size_t kExcerptCharacters = 40;

}  // namespace

std::string ShownText(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  char escaped[8];
  for (size_t at = 0; at < text.size();) {
    const Utf8Sequence sequence = DecodeUtf8(text, at);
    // Each byte of an invalid sequence is escaped on its own, so every byte stays visible as hex.
    if (!sequence.valid) {
      for (size_t i = 0; i < sequence.length; ++i) {
        snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(text[at + i]));
        shown += escaped;
      }
    } else if (sequence.point < 0x20 || sequence.point == 0x7F) {
      snprintf(escaped, sizeof escaped, "\\x%02x", sequence.point);
      shown += escaped;
    } else if (sequence.point >= 0x80 && sequence.point < 0xA0) {
      snprintf(escaped, sizeof escaped, "\\u%04x", sequence.point);
      shown += escaped;
    } else {
      shown.append(text.substr(at, sequence.length));
    }
    at += sequence.length;
  }
  return shown;
}

std::string Excerpt(std::string_view text) {
  size_t at = 0;
  // Characters are counted as decoded sequences, not bytes: 45 ASCII characters give the first 40
  // plus "...", while exactly 40 come back whole.
  for (size_t characters = 0; at < text.size() && characters < kExcerptCharacters; ++characters)
    at += DecodeUtf8(text, at).length;
  return at < text.size() ? std::string(text.substr(0, at)) + "..." : std::string(text);
}

}  // namespace pack
