/*
 * Tests ParseModeList, which reads a comma-separated list of NUMBER:WIDTHxHEIGHTxBITS entries,
 * with the mode number in hexadecimal and the geometry in decimal. A well-formed list gives its
 * entries in order. An empty string gives an empty list. Any malformed entry fails with "bad mode"
 * followed by that entry in quotes.
 */
#include "front/headless/mode_list.h"

#include <gtest/gtest.h>

namespace headless {
namespace {

TEST(ModeList, ReadsHexModeNumbersAndDecimalGeometry) {
  std::string error;
  // Leading zeros and letter case do not matter in the number: "0100" is 0x100, "101" is 0x101 and
  // "011a" is 0x11A.
  const auto modes = ParseModeList("0100:640x400x8,101:640x480x8,011a:1280x1024x16", error);
  ASSERT_TRUE(modes) << error;
  ASSERT_EQ(modes->size(), 3u);
  EXPECT_EQ((*modes)[0].number, 0x100);
  EXPECT_EQ((*modes)[1].number, 0x101);
  EXPECT_EQ((*modes)[1].width, 640);
  EXPECT_EQ((*modes)[1].height, 480);
  EXPECT_EQ((*modes)[1].bits_per_pixel, 8);
  EXPECT_EQ((*modes)[2].number, 0x11A);
  EXPECT_EQ((*modes)[2].width, 1280);
  EXPECT_EQ((*modes)[2].bits_per_pixel, 16);
}

TEST(ModeList, EmptyListIsAnAdapterWithoutModes) {
  std::string error;
  const auto modes = ParseModeList("", error);
  ASSERT_TRUE(modes);
  EXPECT_TRUE(modes->empty());
}

TEST(ModeList, RefusesMalformedEntriesNamingThem) {
  const struct {
    const char* list;
    const char* entry;
  } kCases[] = {
      {"0101", "\"0101\""},
      {"0101:640x480", "\"0101:640x480\""},
      {"0101:640x480x8,", "\"\""},
      {"0100:640x400x8,,0101:640x480x8", "\"\""},
      {"FFFF:640x480x8", "\"FFFF:640x480x8\""},
      {"10100:640x480x8", "\"10100:640x480x8\""},
      {"0101:640x480x0", "\"0101:640x480x0\""},
      {"0101:640x480x33", "\"0101:640x480x33\""},
      {"0101:0x480x8", "\"0101:0x480x8\""},
      {"0101:640x480x8x1", "\"0101:640x480x8x1\""},
      {"0101:70000x480x8", "\"0101:70000x480x8\""},
      {"g101:640x480x8", "\"g101:640x480x8\""},
      {"0101: 640x480x8", "\"0101: 640x480x8\""},
  };
  // An empty entry, left by a trailing or doubled comma, is quoted as "". The number FFFF and any
  // five-digit number are refused. So are 0 or 33 bits, a width of 0 or 70000, a fourth field, a
  // non-hex digit and a space after the colon.
  for (const auto& c : kCases) {
    std::string error;
    EXPECT_FALSE(ParseModeList(c.list, error)) << c.list;
    EXPECT_NE(error.find(std::string("bad mode ") + c.entry), std::string::npos)
        << c.list << " gave: " << error;
  }
}

}  // namespace
}  // namespace headless
