/*
 * Maps each code page 437 code to one Unicode character through a 256-entry table, and back by
 * searching that table and then a short list of second forms. Cp437Text writes a code's table
 * character as UTF-8 by hand.
 */
#include "pack/cp437.h"

#include <array>

namespace pack {

namespace {

// Sixteen codes a line, 00h to FFh.
constexpr char32_t kCharacters[] =
    U"\0☺☻♥♦♣♠•◘○◙♂♀♪♫☼"
    U"►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./"
    U"0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNO"
    U"PQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmno"
    U"pqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅ"
    U"ÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»"
    U"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧"
    U"╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩"
    U"≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
// The literal's own terminator is the 257th entry; the leading \0 fills code 0.
static_assert(sizeof kCharacters / sizeof kCharacters[0] == 256 + 1);

struct SecondForm {
  char32_t character;
  uint8_t code;
};

constexpr std::array<SecondForm, 5> kSecondForms{{
    {U'β', 0xE1},
    {U'μ', 0xE6},
    {U'\u2126', 0xEA},  // the ohm sign
    {U'ϕ', 0xED},
    {U'∈', 0xEE},
}};

}  // namespace

char32_t Cp437Character(uint8_t code) {
  return kCharacters[code];
}

std::optional<uint8_t> Cp437Code(char32_t character) {
  if (character == 0) return std::nullopt;
  // The search starts at 1 so that code 0 is never found. The first match wins, so written forms
  // take precedence over second forms.
  for (int code = 1; code < 256; ++code)
    if (kCharacters[code] == character) return static_cast<uint8_t>(code);
  // Second forms are tried only after the table misses, so each maps back to its code but never
  // out of Cp437Character.
  for (const SecondForm& form : kSecondForms)
    if (form.character == character) return form.code;
  return std::nullopt;
}

std::string Cp437Text(uint8_t code) {
  const char32_t c = kCharacters[code];
  std::string text;
  if (c == 0) return text;
  // One to three bytes. Every character in the table lies below U+10000, so three bytes are
  // enough. For example, code FFh (U+00A0) takes two bytes, C2h A0h.
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
  return text;
}

}  // namespace pack
