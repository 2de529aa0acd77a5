/*
 * Checks that FilePattern::Parse accepts a file name holding exactly one decimal integer
 * conversion, that Format expands it as printf would, and that any other pattern is refused with
 * an error that quotes it.
 */
#include "front/headless/file_pattern.h"

#include <gtest/gtest.h>

namespace headless {
namespace {

TEST(FilePattern, FormatsTheIndexAsPrintfWould) {
  const struct {
    const char* pattern;
    unsigned index;
    const char* name;
  } kCases[] = {
      {"s%d.png", 7, "s7.png"},
      {"s%04d.png", 7, "s0007.png"},
      {"s%4d.png", 7, "s   7.png"},
      {"s%02d.png", 1234, "s1234.png"},
      {"%d", 0, "0"},
      {"100%%-%03d.png", 12, "100%-012.png"},
      {"dir/%05d/x.png", 42, "dir/00042/x.png"},
  };
  // A width pads with spaces and a zero flag pads with zeros, but a number wider than the width is
  // never cut: 1234 under %02d stays s1234.png.
  for (const auto& c : kCases) {
    std::string error;
    const std::optional<FilePattern> pattern = FilePattern::Parse(c.pattern, error);
    ASSERT_TRUE(pattern) << c.pattern << ": " << error;
    EXPECT_EQ(pattern->Format(c.index), c.name) << c.pattern;
  }
}

TEST(FilePattern, RefusesPatternsWithoutExactlyOneNumber) {
  // "%%" is a literal percent sign, so "%%d" holds no number, while a minus flag, a three-digit
  // width, a non-d conversion or a second %d are each refused.
  for (const char* bad : {"shot.png", "%d-%d.png", "%s.png", "%x.png", "%", "a%04", "%%d",
                          "%-4d.png", "%100d.png", "%n"}) {
    std::string error;
    EXPECT_FALSE(FilePattern::Parse(bad, error)) << bad;
    EXPECT_NE(error.find(bad), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace headless
