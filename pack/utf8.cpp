#include "pack/utf8.h"

namespace pack {

namespace {

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

Utf8Sequence DecodeUtf8(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {true, lead, 1};
  // The lead's length, with the least value that needs it.
  size_t length = 0;
  uint32_t least = 0;
  if (lead >= 0xC0 && lead < 0xE0)
    length = 2, least = 0x80;
  else if (lead >= 0xE0 && lead < 0xF0)
    length = 3, least = 0x800;
  else if (lead >= 0xF0 && lead < 0xF8)
    length = 4, least = 0x10000;
  size_t run = 1;  // the lead and the continuation bytes after it
  while (run < 6 && at + run < text.size() && IsContinuation(byte(run))) ++run;
  if (length == 0 || run < length) return {false, 0, run};
  uint32_t point = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) point = (point << 6) | (byte(i) & 0x3F);
  if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
    return {false, 0, run};
  return {true, point, length};
}

}  // namespace pack
