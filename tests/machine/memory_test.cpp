// DOS memory accounting: paragraphs plus a header paragraph, zeroed blocks,
// refusal when a block does not fit.
#include <gtest/gtest.h>

#include "tests/support/virtual_pc.h"

namespace machine {
namespace {

using testsupport::VirtualPc;

// Each allocation costs its bytes rounded up to 16-byte paragraphs, plus one 16-byte header: 17
// bytes round to 32, plus 16 makes 48; 0 bytes costs only the header; 65535 rounds to 65536, plus
// 16.
TEST(Memory, AllocationsCountParagraphsAndAHeader) {
  Config config;
  config.free_memory = 400000;
  VirtualPc m(config);
  EXPECT_EQ(m.pc.RuntimeFreeMemory(), 400000u);
  struct Case {
    uint16_t bytes;
    uint32_t cost;
  };
  uint32_t free = 400000;
  for (const Case c : {Case{960, 976}, Case{384, 400}, Case{1, 32}, Case{16, 32}, Case{17, 48},
                       Case{0, 16}, Case{65535, 65552}}) {
    SCOPED_TRACE(c.bytes);
    auto* block = static_cast<uint8_t*>(m.pc.Allocate(c.bytes));
    ASSERT_NE(block, nullptr);
    // Every byte of each new block must read zero.
    for (uint32_t i = 0; i < c.bytes; ++i) ASSERT_EQ(block[i], 0);
    free -= c.cost;
    EXPECT_EQ(m.pc.RuntimeFreeMemory(), free);
    EXPECT_EQ(m.pc.FreeMemory(), free);
  }
  EXPECT_EQ(m.pc.stats().allocations, 7u);
  // allocated_bytes sums the requested sizes, not the paragraph costs.
  EXPECT_EQ(m.pc.stats().allocated_bytes, 960u + 384 + 1 + 16 + 17 + 0 + 65535);
}

// 1008 bytes are 63 paragraphs. 992 bytes need 62 paragraphs plus the header, exactly the rest;
// 993 need 63 plus the header, one too many. The refusal changes neither free memory nor the
// allocation count.
TEST(Memory, ABlockThatDoesNotFitIsRefused) {
  Config config;
  config.free_memory = 1008;
  VirtualPc m(config);
  EXPECT_EQ(m.pc.Allocate(993), nullptr);
  EXPECT_EQ(m.pc.FreeMemory(), 1008u);
  EXPECT_NE(m.pc.Allocate(992), nullptr);  // exactly the rest
  EXPECT_EQ(m.pc.FreeMemory(), 0u);
  EXPECT_EQ(m.pc.stats().allocations, 1u);
}

TEST(Memory, DefaultIsThatOfATypical640KbPc) {
  VirtualPc m;
  EXPECT_GT(m.pc.FreeMemory(), 400000u);
  EXPECT_LT(m.pc.FreeMemory(), 655360u);
}

}  // namespace
}  // namespace machine
