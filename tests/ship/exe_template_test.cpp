// The DOS executable the build makes is a template contentc can fill: its
// layout keeps the contract of ship/exe_template.h, and templates that
// break it in any way are refused.
#include "ship/exe_template.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "pack/load_pack.h"
#include "pack/table_files.h"
#include "viewer/content/table_layout.h"

namespace {

// The whole file is read as bytes. A missing file gives an empty vector, which SetUp takes as an
// executable not built.
std::vector<uint8_t> BuiltExecutable() {
  std::ifstream file(INFOVIEW_EXE, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// The built-in pack's tables as one block, the bytes the executable must carry from offset 32.
std::vector<uint8_t> BuiltInSegment() {
  pack::LoadResult loaded = pack::LoadPack(CONTENT_SOURCE_DIR);
  EXPECT_EQ(loaded.status, pack::LoadStatus::kOk);
  return pack::TableBlock(loaded.tables);
}

class ExeTemplate : public testing::Test {
 protected:
  void SetUp() override {
    exe_ = BuiltExecutable();
    // GTEST_SKIP in SetUp skips the test body too.
    if (exe_.empty()) GTEST_SKIP() << INFOVIEW_EXE << " is not built (no real-mode g++)";
    segment_ = BuiltInSegment();
  }
  std::vector<uint8_t> exe_;
  std::vector<uint8_t> segment_;
};

TEST_F(ExeTemplate, TheBuiltExecutableKeepsTheContract) {
  EXPECT_EQ(segment_.size(), content::kTableBlockBytes);
  EXPECT_EQ(ship::CheckExeTemplate(exe_), "");
  // The built-in tables sit where the signature says.
  EXPECT_TRUE(std::equal(segment_.begin(), segment_.end(), exe_.begin() + 32));
}

TEST_F(ExeTemplate, FillingReplacesOnlyTheTables) {
  std::vector<uint8_t> other(segment_.size());
  // Filler that is not the built-in tables: i * 7 kept to a byte, so i = 40 gives 280, stored as
  // 24.
  for (size_t i = 0; i < other.size(); ++i) other[i] = static_cast<uint8_t>(i * 7);
  // The filled file is checked in three spans: the 32 bytes before the tables, the tables
  // themselves, and everything after 32 plus the block's size. It must still pass the check.
  std::vector<uint8_t> filled = ship::FillExeTemplate(exe_, other);
  ASSERT_EQ(filled.size(), exe_.size());
  EXPECT_TRUE(std::equal(other.begin(), other.end(), filled.begin() + 32));
  EXPECT_TRUE(std::equal(exe_.begin(), exe_.begin() + 32, filled.begin()));
  EXPECT_TRUE(
      std::equal(exe_.begin() + 32 + other.size(), exe_.end(), filled.begin() + 32 + other.size()));
  EXPECT_EQ(ship::CheckExeTemplate(filled), "");
}

TEST_F(ExeTemplate, BrokenOrForeignTemplatesAreRefused) {
  // The table signature follows the tables directly. Byte 12 of it holds the low byte of the size,
  // so flipping its low bit makes the check read size ^ 1.
  const size_t signature = 32 + segment_.size();
  // In the MZ header, byte 6 holds the relocation count, byte 8 the header size in 16-byte
  // paragraphs and 0x16 the initial code segment. Each case breaks one thing the check reads.
  const struct {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> change;
    std::string reason;
  } cases[] = {
      {"empty", [](auto& e) { e.clear(); }, "no MZ header"},
      {"a text file",
       [](auto& e) {
         // Five bytes without the MZ mark, refused before any size is looked at.
         e.assign({'h', 'e', 'l', 'l', 'o'});
       },
       "no MZ header"},
      {"truncated", [](auto& e) { e.erase(e.end() - 700, e.end()); }, "truncated or extended"},
      {"cut inside the tables", [](auto& e) { e.erase(e.begin() + 20000, e.end()); },
       "truncated or extended"},
      {"with bytes appended", [](auto& e) { e.push_back(0); }, "truncated or extended"},
      {"with relocations", [](auto& e) { e[6] = 1; }, "relocations"},
      {"a larger header", [](auto& e) { e[8] = 4; }, "relocations or another size"},
      {"another signature", [&](auto& e) { e[signature + 7] = '2'; },
       "no table signature at offset " + std::to_string(signature)},
      {"another table size", [&](auto& e) { e[signature + 12] ^= 1; },
       "table signature gives offset 32 and size " + std::to_string(segment_.size() ^ 1)},
      {"code over the tables", [](auto& e) { e[0x16] = 16; }, "program segment overlaps"},
  };
  // Each case changes its own copy, so no change carries into the next. The reason only has to
  // contain the expected words.
  for (const auto& c : cases) {
    std::vector<uint8_t> exe = exe_;
    c.change(exe);
    std::string reason = ship::CheckExeTemplate(exe);
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.what << ": " << reason;
  }
}

}  // namespace
