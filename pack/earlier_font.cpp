#include "pack/earlier_font.h"

namespace pack {

namespace {

// FNV-1a (64 bits) of the earlier font's 4096 glyph bytes; its comments and
// headers may differ between copies, its glyphs not.
constexpr uint64_t kEarlierFontHash = 0xFF69E586D7AEF371u;

uint64_t Fnv1a(std::span<const uint8_t> bytes) {
  uint64_t hash = 0xCBF29CE484222325u;
  for (uint8_t byte : bytes) hash = (hash ^ byte) * 0x100000001B3u;
  return hash;
}

}  // namespace

bool IsEarlierBuiltInFont(std::span<const uint8_t> font) {
  return font.size() == kFontBytes && Fnv1a(font) == kEarlierFontHash;
}

}  // namespace pack
