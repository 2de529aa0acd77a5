// UTF-8, strictly: the one decoder of the project. A sequence is valid only
// in its shortest form and for a code point up to U+10FFFF that is not a
// surrogate (U+D800-U+DFFF). Anything else is invalid: a continuation byte
// with no lead, a lead of the old 5- and 6-byte forms or beyond (F8-FF), an
// overlong form (C0 AF for '/', F0 82 94 82 for U+2502), a surrogate, a value
// above U+10FFFF, or a sequence cut short.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pack {

struct Utf8Sequence {
  bool valid;
  uint32_t point;  // when valid
  // The bytes it takes, at least 1: when invalid, the byte at `at` and the
  // continuation bytes right after it (at most 6 in all).
  size_t length;
};

// The sequence starting at byte `at` of text (at < text.size()).
Utf8Sequence DecodeUtf8(std::string_view text, size_t at);

}  // namespace pack
