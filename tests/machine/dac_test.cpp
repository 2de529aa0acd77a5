// The DAC's ports: index ports, red-green-blue sub-steps, index advance, 6-bit
// components.
#include <gtest/gtest.h>

#include "tests/support/dac_reading.h"
#include "tests/support/virtual_pc.h"

namespace machine {
namespace {

using testsupport::DacRgb;
using testsupport::Rgb;
using testsupport::VirtualPc;

// The write index starts at entry 0, and each of the 768 writes to 3C9h fills the next component
// in red, green, blue order, so write i lands in entry i/3, component i%3. The value wraps at 256
// through the uint8_t cast before the 6-bit mask, so write 8 gives 256, which becomes 0.
TEST(Dac, SevenHundredSixtyEightWritesFillEveryEntryMaskedToSixBits) {
  VirtualPc m;
  m.pc.PortOut(0x3C8, 0);
  for (int i = 0; i < 768; ++i) m.pc.PortOut(0x3C9, static_cast<uint8_t>(i * 7 + 200));
  for (int entry = 0; entry < 256; ++entry) {
    const auto component = [&](int c) {
      // Recomputes the value of write 3*entry+c the way the port saw it: cast to a byte first,
      // then masked to six bits.
      return static_cast<uint8_t>(static_cast<uint8_t>((3 * entry + c) * 7 + 200) & 63);
    };
    ASSERT_EQ(DacRgb(m.pc, static_cast<uint8_t>(entry)),
              (Rgb{component(0), component(1), component(2)}))
        << "entry " << entry;
  }
  // Reading from index 0 returns the stored, already masked components in the same order across
  // all 768 reads.
  m.pc.PortOut(0x3C7, 0);
  for (int i = 0; i < 768; ++i) {
    ASSERT_EQ(m.pc.PortIn(0x3C9), static_cast<uint8_t>(i * 7 + 200) & 63) << "read " << i;
  }
}

TEST(Dac, EitherIndexPortRestartsAtRed) {
  struct Case {
    uint16_t interrupted;  // the port of the unfinished sequence
    int accesses;          // data accesses made before the restart
    uint16_t restart;      // the index port written then
  };
  // Each case leaves a write or read of entry 40 unfinished after one or two components, then
  // writes an index port; the restart must begin at red whichever port was interrupted.
  for (const Case c : {Case{0x3C8, 1, 0x3C8}, Case{0x3C8, 2, 0x3C8}, Case{0x3C7, 1, 0x3C8},
                       Case{0x3C7, 2, 0x3C8}, Case{0x3C8, 2, 0x3C7}, Case{0x3C7, 1, 0x3C7}}) {
    SCOPED_TRACE(::testing::Message()
                 << std::hex << c.interrupted << " x" << c.accesses << " " << c.restart);
    VirtualPc m;
    // Entry 50 gets 11, 12, 13 first, so a read restart has known values to find.
    m.pc.PortOut(0x3C8, 50);
    for (uint8_t v : {11, 12, 13}) m.pc.PortOut(0x3C9, v);
    m.pc.PortOut(c.interrupted, 40);
    for (int i = 0; i < c.accesses; ++i) {
      if (c.interrupted == 0x3C8) m.pc.PortOut(0x3C9, 1);
      if (c.interrupted == 0x3C7) m.pc.PortIn(0x3C9);
    }
    // A leftover sub-step would shift the components: writes would not start at red, and reads
    // would not return 11, 12, 13 in order.
    m.pc.PortOut(c.restart, 50);
    if (c.restart == 0x3C8) {
      for (uint8_t v : {21, 22, 23}) m.pc.PortOut(0x3C9, v);
      EXPECT_EQ(DacRgb(m.pc, 50), (Rgb{21, 22, 23}));
    } else {
      const Rgb read{m.pc.PortIn(0x3C9), m.pc.PortIn(0x3C9), m.pc.PortIn(0x3C9)};
      EXPECT_EQ(read, (Rgb{11, 12, 13}));
    }
  }
}

// The writes leave the write index at 100; setting the read index to 17 must read entry 17,
// whatever the write index points at.
TEST(Dac, ReadIndexIsIndependentOfTheLastWrite) {
  VirtualPc m;
  m.pc.PortOut(0x3C8, 17);
  for (uint8_t v : {10, 20, 30}) m.pc.PortOut(0x3C9, v);
  m.pc.PortOut(0x3C8, 99);
  for (uint8_t v : {1, 2, 3}) m.pc.PortOut(0x3C9, v);
  m.pc.PortOut(0x3C7, 17);
  EXPECT_EQ(m.pc.PortIn(0x3C9), 10);
  EXPECT_EQ(m.pc.PortIn(0x3C9), 20);
  EXPECT_EQ(m.pc.PortIn(0x3C9), 30);
  // After three reads the read index has moved to 18, so the fourth read is entry 18's red.
  EXPECT_EQ(m.pc.PortIn(0x3C9), DacRgb(m.pc, 18).r);  // on to the next entry
  // Reading 3C8h returns the write index, which moved from 99 to 100 after the three writes.
  EXPECT_EQ(m.pc.PortIn(0x3C8), 100);                 // the write index went on too
}

}  // namespace
}  // namespace machine
