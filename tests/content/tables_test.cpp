// The shipped content's compiled tables: the sizes of the layout, every rule
// of table_rules (which checks the bytes alone, apart from the compiler's own
// checks of the sources, as the fuzzer does for every pack it loads), and the
// viewer's accessors, which must read the bytes the compiler made.
#include <gtest/gtest.h>

#include "tests/content/table_rules.h"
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

 private:
  static Tables* tables_;
};

Tables* ShippedTables::tables_ = nullptr;

TEST_F(ShippedTables, HaveTheSizesOfTheLayout) {
  for (const content::TableEntry& table : content::kTables)
    EXPECT_EQ(TableOf(T(), table.table).size(), table.bytes) << table.file_name;
}

TEST_F(ShippedTables, KeepEveryRule) {
  EXPECT_EQ(FirstBrokenTableRule(T()), "");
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
