// The compiled tables: their sizes, the identities between them and the value
// conventions, checked on the shipped content independently of contentc's own
// row checks; and the viewer's accessors, which must read the same bytes.
#include <gtest/gtest.h>

#include "tests/pack/test_sources.h"
#include "viewer/content/tables.h"

namespace pack {

namespace {

class ShippedTables : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ProblemList problems;
    tables_ = new Tables(CompileContent(ShippedSources(), problems));
    ASSERT_TRUE(problems.empty());
  }
  static void TearDownTestSuite() { delete tables_; }

  static const Tables& T() { return *tables_; }

  // Cell (column, row) of a screen `columns` wide: {code, attribute}.
  static std::pair<uint8_t, uint8_t> CellOf(const std::vector<uint8_t>& screen, int columns,
                                            int column, int row) {
    size_t at = 2 * (size_t(row) * columns + column);
    return {screen[at], screen[at + 1]};
  }

  static bool Ink(uint8_t code) { return GlyphHasInk(T().font, code); }

 private:
  static Tables* tables_;
};

Tables* ShippedTables::tables_ = nullptr;

TEST_F(ShippedTables, HaveTheSizesOfTheLayout) {
  for (const content::TableEntry& table : content::kTables)
    EXPECT_EQ(TableOf(T(), table.table).size(), table.bytes) << table.file_name;
}

TEST_F(ShippedTables, BackgroundShowsPageOneTitlesAndBody) {
  auto page_row = [&](int row) {
    return std::vector<uint8_t>(T().page_store.begin() + row * 160,
                                T().page_store.begin() + (row + 1) * 160);
  };
  auto backgroundRow = [&](int row) {
    return std::vector<uint8_t>(T().background.begin() + row * 160,
                                T().background.begin() + (row + 1) * 160);
  };
  EXPECT_EQ(page_row(0), backgroundRow(8));
  EXPECT_EQ(page_row(1), backgroundRow(11));
  for (int body = 0; body < 12; ++body) EXPECT_EQ(page_row(2 + body), backgroundRow(13 + body));
}

TEST_F(ShippedTables, IndexAttributesOccurInTheIndexRowsOnly) {
  std::array<int, 256> in_index{}, elsewhere{};
  for (int row = 0; row < 30; ++row)
    for (int c = 0; c < 80; ++c)
      ++(row >= 26 && row <= 28 ? in_index : elsewhere)[CellOf(T().background, 80, c, row).second];
  for (size_t i = 1; i < T().page_store.size(); i += 2) ++elsewhere[T().page_store[i]];
  for (size_t i = 1; i < T().credits.size(); i += 2) ++elsewhere[T().credits[i]];
  for (int a = 200; a <= 223; ++a) {
    EXPECT_GT(in_index[a], 0) << a;
    EXPECT_EQ(elsewhere[a], 0) << a;
  }
  for (int a = 16; a <= 23; ++a) EXPECT_EQ(in_index[a] + elsewhere[a], 0) << a;
}

TEST_F(ShippedTables, InkAttributesKeepToTheirRows) {
  for (int page = 0; page < 12; ++page)
    for (int row = 0; row < 14; ++row)
      for (int c = 0; c < 80; ++c) {
        auto [code, attribute] = CellOf(T().page_store, 80, c, page * 14 + row);
        if (!Ink(code)) continue;
        if (row < 2)
          EXPECT_TRUE(attribute == 7 || attribute == 8) << page + 1 << ":" << row << ":" << c;
        else
          EXPECT_TRUE(attribute >= 1 && attribute <= 15) << page + 1 << ":" << row << ":" << c;
      }
  for (int row = 0; row < 8; ++row)
    for (int c = 0; c < 47; ++c) {
      auto [code, attribute] = CellOf(T().credits, 47, c, row);
      if (Ink(code)) {
        EXPECT_TRUE(attribute == 5 || attribute == 8 || attribute == 13);
      }
    }
  for (int row : {10, 12, 25})
    for (int c = 0; c < 80; ++c) {
      auto [code, attribute] = CellOf(T().background, 80, c, row);
      EXPECT_EQ(code, 196);
      EXPECT_EQ(attribute, c == 0 || c == 79 ? 15 : c == 1 || c == 78 ? 7 : 8);
    }
}

TEST_F(ShippedTables, BlankBackgroundRowsAndTopPixelLine) {
  for (int row : {0, 1, 2, 3, 4, 5, 6, 7, 9, 29})
    for (int c = 0; c < 80; ++c) EXPECT_FALSE(Ink(CellOf(T().background, 80, c, row).first));
  for (int c = 0; c < 80; ++c)
    EXPECT_EQ(T().font[16 * CellOf(T().background, 80, c, 13).first], 0) << c;
}

TEST_F(ShippedTables, HoldNoCodeWithoutACharacter) {
  // Code 0 is the one code no source can write.
  for (const auto* screen : {&T().page_store, &T().background, &T().credits})
    for (size_t i = 0; i < screen->size(); i += 2) EXPECT_NE((*screen)[i], 0) << i;
}

TEST_F(ShippedTables, LogoKeepsToItsIndicesAndPalette) {
  for (uint8_t index : T().logo)
    EXPECT_TRUE(index == 0 || (index >= 24 && index <= 198) || (index >= 227 && index <= 249));
  for (int i = 0; i < 256; ++i) {
    bool logo = (i >= 24 && i <= 198) || (i >= 227 && i <= 249);
    int grey = i >= 200 && i <= 225 ? (i % 2 ? 42 : 21) : 0;
    for (int k = 0; k < 3; ++k) {
      EXPECT_LE(T().logo_palette[3 * i + k], 63);
      if (!logo) {
        EXPECT_EQ(T().logo_palette[3 * i + k], grey) << i;
      }
    }
  }
}

TEST_F(ShippedTables, ViewerAccessorsReadTheSameBytes) {
  auto same = [](const auto& table, uint8_t (*byte)(uint16_t)) {
    for (size_t i = 0; i < table.size(); ++i)
      if (byte(static_cast<uint16_t>(i)) != table[i]) return false;
    return true;
  };
  EXPECT_TRUE(same(T().page_store, PageStoreByte));
  EXPECT_TRUE(same(T().background, BackgroundScreenByte));
  EXPECT_TRUE(same(T().credits, CreditsScreenByte));
  EXPECT_TRUE(same(T().font, FontDataByte));
  EXPECT_TRUE(same(T().logo, LogoImageByte));
  EXPECT_TRUE(same(T().logo_palette, LogoPaletteByte));
}

}  // namespace

}  // namespace pack
