// The key model against the virtual PC's own keyboard: the checks of the fuzz
// and soak runs trust it to say which keys the main loop sees.
#include "tests/reliability/key_model.h"

#include <gtest/gtest.h>

#include "tests/support/virtual_pc.h"

namespace reliability {
namespace {

// What the main loop's poll leaves: one byte, or the second of an extended key.
uint8_t PolledByte(machine::Pc& pc) {
  const uint8_t first = pc.DosDirectInput();
  return first == 0 ? pc.DosDirectInput() : first;
}

TEST(KeyModel, GivesTheMainLoopByteOfEveryKeystrokeAsThePcDoes) {
  testsupport::VirtualPc m;
  machine::Pc& pc = m.pc;
  for (int scan = 0; scan < 256; ++scan) {
    for (int ascii = 0; ascii < 256; ++ascii) {
      const machine::Keystroke key{static_cast<uint8_t>(scan), static_cast<uint8_t>(ascii)};
      pc.TypeKey(key);
      ASSERT_EQ(PolledByte(pc), MainLoopByte(key)) << "scan " << scan << ", ASCII " << ascii;
    }
  }
}

TEST(KeyModel, DropsWhatAFullBufferDropsAsThePcDoes) {
  testsupport::VirtualPc m;
  machine::Pc& pc = m.pc;
  KeyModel model;
  for (int i = 0; i < 20; ++i) {
    const machine::Keystroke key{0x02, static_cast<uint8_t>('a' + i)};
    pc.ScheduleKey(1000, key);
    model.Type(1000, key);
  }
  pc.DelayMs(1);
  model.StoreUntil(1000);
  EXPECT_EQ(model.Waiting(), pc.BiosBufferCount());
  EXPECT_EQ(model.Dropped(), 5);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(model.Poll(2000), PolledByte(pc));
  EXPECT_EQ(model.Poll(2000), std::nullopt);
}

TEST(KeyModel, StoresAKeyAtAPollOfItsTimeOrLater) {
  KeyModel model;
  model.Type(5000, {0x4D, 0xE0});
  EXPECT_EQ(model.Poll(4999), std::nullopt);
  EXPECT_EQ(model.Poll(5000), kForwardByte);
}

TEST(KeyModel, PagesWrapBetweenOneAndTwelve) {
  struct Case {
    uint8_t page, byte, after;
  };
  for (const Case& c :
       {Case{1, kBackwardByte, 12}, Case{12, kForwardByte, 1}, Case{6, kBackwardByte, 5},
        Case{6, kForwardByte, 7}, Case{6, kEscapeByte, 6}, Case{6, 0, 6}, Case{6, 'k', 6}})
    EXPECT_EQ(PageAfter(c.page, c.byte), c.after) << int(c.page) << " " << int(c.byte);
}

}  // namespace
}  // namespace reliability
