// The one UTF-8 decoder: every valid length at its bounds, and each invalid
// form refused with the bytes it takes.
#include "pack/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace pack {
namespace {

// Each case sits at an edge of one encoded length: one byte up to 7Fh, two bytes from 80h to 7FFh,
// three bytes from 800h to FFFFh with D7FFh and E000h on either side of the surrogates, and four
// bytes from 10000h to 10FFFFh.
TEST(Utf8, ValidSequencesInTheirShortestForm) {
  const struct {
    std::string bytes;
    uint32_t point;
  } cases[] = {
      {"A", 'A'},
      {"\x7F", 0x7F},
      {"\xC2\x80", 0x80},
      {"\xDF\xBF", 0x7FF},
      {"\xE0\xA0\x80", 0x800},
      {"\xE2\x94\x82", 0x2502},
      {"\xED\x9F\xBF", 0xD7FF},
      {"\xEE\x80\x80", 0xE000},
      {"\xEF\xBF\xBF", 0xFFFF},
      {"\xF0\x90\x80\x80", 0x10000},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF},
  };
  for (const auto& c : cases) {
    // The appended "x" puts a byte after the sequence, so the length check below shows the decoder
    // stops at the sequence's end and takes nothing after it.
    const Utf8Sequence got = DecodeUtf8(c.bytes + "x", 0);
    EXPECT_TRUE(got.valid) << c.point;
    EXPECT_EQ(got.point, c.point);
    EXPECT_EQ(got.length, c.bytes.size()) << c.point;
  }
}

// The expected length is how many bytes the refusal takes: "\xFF" and a lone continuation byte
// take one, and a sequence cut short by 'x' takes the two bytes before it.
TEST(Utf8, InvalidFormsAreRefusedWithTheirBytes) {
  const struct {
    const char* what;
    std::string bytes;
    size_t length;
  } cases[] = {
      {"overlong '/'", "\xC0\xAF", 2},
      {"overlong NUL", "\xC1\x80", 2},
      {"overlong in three bytes", "\xE0\x80\xAF", 3},
      {"overlong box bar in four bytes", "\xF0\x82\x94\x82", 4},
      {"a five-byte lead", "\xF8\x82\x94\x82", 4},
      {"a six-byte lead", "\xFC\x80\x80\x80\x80\x80", 6},
      {"FF", "\xFF", 1},
      {"a surrogate", "\xED\xA0\x80", 3},
      {"above U+10FFFF", "\xF4\x90\x80\x80", 4},
      {"a continuation byte alone", "\x80", 1},
      {"cut short by text", "\xE2\x94x", 2},
      {"cut short by the end", "\xE2\x94", 2},
  };
  for (const auto& c : cases) {
    // No byte is appended here, so "cut short by the end" meets the true end of the input.
    const Utf8Sequence got = DecodeUtf8(c.bytes, 0);
    EXPECT_FALSE(got.valid) << c.what;
    EXPECT_EQ(got.length, c.length) << c.what;
  }
}

}  // namespace
}  // namespace pack
