// Names contentc gives and warns of: the short form DOS emulators show for an
// executable's name DOS cannot take as typed, and the web page's title made
// from page 1's title rows.
#include <gtest/gtest.h>

#include "pack/geometry.h"
#include "ship/dos_name.h"
#include "ship/page_template.h"
#include "ship/page_title.h"

namespace {

TEST(DosName, NamesDosCannotTakeAsTypedGetTheirShortForm) {
  const std::pair<const char*, const char*> cases[] = {
      {"STARFALL.EXE", ""},
      {"starfall.exe", ""},  // DOS takes lower case as upper
      {"A-1_{2}.EXE", ""},
      {"Starfall 2026.exe", "STARFA~1.EXE"},
      {"LONGNAMES.EXE", "LONGNA~1.EXE"},
      {"GAME.EXEC", "GAME~1.EXE"},
      {"my.game.exe", "MYGAME~1.EXE"},
      {"n\xc3\xa9.exe", "N__~1.EXE"},
      {"a+b.exe", "A_B~1.EXE"},
  };
  for (const auto& [name, expected] : cases)
    EXPECT_EQ(ship::DosShortName(name).value_or(""), expected) << name;
}

// Tables whose page 1 shows these two title rows (as cell characters).
pack::Tables TitleRows(const std::string& first, const std::string& second) {
  pack::Tables tables;
  tables.page_store.assign(pack::kPageStoreBytes, 0);
  for (int row = 0; row < 2; ++row) {
    const std::string& text = row == 0 ? first : second;
    for (size_t i = 0; i < text.size(); ++i)
      tables.page_store[row * 2 * pack::kScreenColumns + 2 * i] = static_cast<uint8_t>(text[i]);
  }
  return tables;
}

TEST(PageTitle, IsPage1sTitleRowsOrThePacksName) {
  const struct {
    const char* first;
    const char* second;
    const char* title;
  } cases[] = {
      {"         Starfall   2026 ", "   GROUP  presents", "Starfall 2026 - GROUP presents"},
      {"", "   only the second", "only the second"},
      {"the first", "    ", "the first"},
      {"   ", "", "mypack"},
      {"caf\x82 \x10", "", "caf\xc3\xa9 \xe2\x96\xba"},  // code page 437, as UTF-8
  };
  for (const auto& c : cases)
    EXPECT_EQ(ship::PageTitle(TitleRows(c.first, c.second), "mypack"), c.title) << c.first;
}

TEST(PageTitle, GoesIntoThePageAsText) {
  const std::string page =
      ship::FillPageTemplate("<title>infoview</title><script>INFOVIEW-PACK-TABLES</script>",
                             TitleRows("", ""), "<b>&</b>");
  EXPECT_TRUE(page.starts_with("<title>&lt;b&gt;&amp;&lt;/b&gt;</title><script>")) << page;
}

}  // namespace
