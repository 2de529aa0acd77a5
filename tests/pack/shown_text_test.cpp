// Text shown to a person: control characters and bytes that are not UTF-8
// written out, long excerpts cut.
#include "pack/shown_text.h"

#include <gtest/gtest.h>

namespace pack {
namespace {

TEST(ShownText, ControlCharactersAndBrokenBytesAreWrittenOut) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain │ text, € and é", "plain │ text, € and é"},
      {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
      {"\x1b]0;title\x07", "\\x1b]0;title\\x07"},
      {"a\tb\nc\rd\x7f", "a\\x09b\\x0ac\\x0dd\\x7f"},
      {"\xC2\x9B"
       "2J",
       "\\u009b2J"},  // CSI as one C1 character
      {"\xFF\xC0\xAF", "\\xff\\xc0\\xaf"},
      {std::string("nul\0byte", 8), "nul\\x00byte"},
  };
  for (const auto& [text, shown] : cases) {
    EXPECT_EQ(ShownText(text), shown);
    EXPECT_EQ(ShownText(shown), shown) << "shown text is shown as it is";
  }
}

TEST(ShownText, ExcerptsStopAfterFortyCharacters) {
  EXPECT_EQ(Excerpt("bold"), "bold");
  EXPECT_EQ(Excerpt(std::string(40, 'x')), std::string(40, 'x'));
  EXPECT_EQ(Excerpt(std::string(1 << 20, 'x')), std::string(40, 'x') + "...");
  std::string bars;
  for (int i = 0; i < 50; ++i) bars += "│";
  EXPECT_EQ(Excerpt(bars), bars.substr(0, 40 * 3) + "...");  // characters, not bytes
}

}  // namespace
}  // namespace pack
