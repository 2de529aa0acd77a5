// The code page table against two independent sources: glibc's iconv for the
// codes it shows as characters, and the PC's graphic forms for the codes
// iconv keeps as control characters.
#include "pack/cp437.h"

#include <iconv.h>

#include <gtest/gtest.h>

#include <string>

namespace pack {

namespace {

std::string IconvText(uint8_t code) {
  iconv_t convert = iconv_open("UTF-8", "CP437");
  if (convert == reinterpret_cast<iconv_t>(-1)) return "iconv has no CP437";
  char in_byte = static_cast<char>(code);
  char out[8];
  char* in = &in_byte;
  char* at = out;
  size_t in_left = 1;
  size_t out_left = sizeof out;
  size_t result = iconv(convert, &in, &in_left, &at, &out_left);
  iconv_close(convert);
  if (result == static_cast<size_t>(-1)) return "iconv refuses the code";
  return std::string(out, at);
}

TEST(Cp437, PrintableCodesAreIconvsCharacters) {
  for (int code = 0x20; code <= 0xFF; ++code) {
    if (code != 0x7F) {
      EXPECT_EQ(Cp437Text(static_cast<uint8_t>(code)), IconvText(code)) << code;
    }
  }
}

TEST(Cp437, ControlCodesAreTheirGraphicForms) {
  // The code page's standard table lists these shapes for 01h-1Fh and 7Fh.
  const char* const kGraphics[] = {"☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂",
                                   "♀", "♪", "♫", "☼", "►", "◄", "↕", "‼", "¶", "§", "▬",
                                   "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼"};
  for (int code = 1; code < 32; ++code)
    EXPECT_EQ(Cp437Text(static_cast<uint8_t>(code)), kGraphics[code - 1]) << code;
  EXPECT_EQ(Cp437Text(0x7F), "⌂");
  EXPECT_EQ(Cp437Text(0), "");
}

TEST(Cp437, EveryCharacterReadsBackAsItsCode) {
  for (int code = 1; code < 256; ++code)
    EXPECT_EQ(Cp437Code(Cp437Character(static_cast<uint8_t>(code))), code) << code;
}

TEST(Cp437, SecondFormsReadAsTheirCodes) {
  const struct {
    char32_t second;
    char32_t written;
    uint8_t code;
  } kForms[] = {{U'β', U'ß', 0xE1},
                {U'μ', U'µ', 0xE6},
                {U'\u2126', U'Ω', 0xEA},
                {U'ϕ', U'φ', 0xED},
                {U'∈', U'ε', 0xEE}};
  for (const auto& form : kForms) {
    EXPECT_EQ(Cp437Code(form.second), form.code);
    EXPECT_EQ(Cp437Character(form.code), form.written);
  }
}

TEST(Cp437, ControlAndForeignCharactersHaveNoCode) {
  for (char32_t c : {U'\0', U'\x01', U'\t', U'\x1A', U'\x7F', U'\x80', U'€', U'ã', char32_t{0xFFFD},
                     char32_t{0x1F600}})
    EXPECT_FALSE(Cp437Code(c)) << static_cast<uint32_t>(c);
}

}  // namespace

}  // namespace pack
