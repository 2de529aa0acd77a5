// The trace: one exactly formatted JSON line per operation.
#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "tests/support/virtual_pc.h"

namespace machine {
namespace {

using testsupport::VirtualPc;

// Each traced line starts with virtual time t in microseconds, and values are decimal: ax 4F00h is
// 20224, result 004Fh is 79, mode 101h is 257.
TEST(Trace, EachOperationWritesOneLine) {
  Config config;
  config.seed_ticks = 1234;
  VirtualPc m(config);
  std::ostringstream trace;
  m.pc.SetTrace(&trace);
  std::array<uint8_t, 256> block{};

  m.pc.StartRuntime();
  m.pc.RuntimeFreeMemory();
  m.pc.VbeControllerInfo(block.data());
  m.pc.VbeModeInfo(0x0101, block.data());
  m.pc.VbeSetMode(0x0101);
  m.pc.VbeSetWindowA(2);
  m.pc.WindowWrite(0, 1);  // pixel bytes are not traced
  m.pc.WindowRead(0);
  uint8_t span[3] = {1, 2, 3};
  // Span writes, span reads and fills write no lines either.
  m.pc.WindowWriteSpan(0, span, 3);
  m.pc.WindowReadSpan(0, span, 3);
  m.pc.WindowFill(0, 7, 3);
  m.pc.PortOut(0x3C8, 200);
  // At t 0 the read of 3DAh gives 8, the retrace bit, because time 0 falls inside the first
  // retrace pulse.
  m.pc.PortIn(0x3DA);
  m.pc.DisableInterrupts();
  // Reading the head at 40:1Ah gives 30 (1Eh), the empty buffer's head.
  m.pc.ReadFarWord(0x40, 0x1A);
  m.pc.EnableInterrupts();
  m.pc.Allocate(960);
  m.pc.SeedRandom();
  m.pc.RandomBelow(1);
  // The key is due at 95 ms, inside the 100 ms delay, so its key line carries t 95000 after the
  // delay line; DosDirectInput then returns the grey Right's first byte, 0, at t 100000.
  m.pc.ScheduleKey(95'000, {0x4D, 0xE0});
  m.pc.DelayMs(100);
  m.pc.DosDirectInput();
  m.pc.ConsoleLine("say \"hi\"\\\t\xE9");
  // BiosSetMode(3) is traced as int10 with ax 3 and no result.
  m.pc.BiosSetMode(3);
  m.pc.Exit(0);

  EXPECT_EQ(trace.str(),
            "{\"t\":0,\"op\":\"start\"}\n"
            "{\"t\":0,\"op\":\"freemem\",\"result\":573440}\n"
            "{\"t\":0,\"op\":\"int10\",\"ax\":20224,\"bx\":0,\"result\":79}\n"
            "{\"t\":0,\"op\":\"int10\",\"ax\":20225,\"bx\":0,\"cx\":257,\"result\":79}\n"
            "{\"t\":0,\"op\":\"int10\",\"ax\":20226,\"bx\":257,\"result\":79}\n"
            "{\"t\":0,\"op\":\"int10\",\"ax\":20229,\"bx\":0,\"dx\":2,\"result\":79}\n"
            "{\"t\":0,\"op\":\"out\",\"port\":968,\"value\":200}\n"
            "{\"t\":0,\"op\":\"in\",\"port\":986,\"value\":8}\n"
            "{\"t\":0,\"op\":\"cli\"}\n"
            "{\"t\":0,\"op\":\"peek\",\"segment\":64,\"offset\":26,\"value\":30}\n"
            "{\"t\":0,\"op\":\"sti\"}\n"
            "{\"t\":0,\"op\":\"alloc\",\"bytes\":960}\n"
            "{\"t\":0,\"op\":\"seed\",\"ticks\":1234}\n"
            "{\"t\":0,\"op\":\"random\",\"n\":1,\"result\":0}\n"
            "{\"t\":0,\"op\":\"delay\",\"ms\":100}\n"
            "{\"t\":95000,\"op\":\"key\",\"scan\":77,\"ascii\":224}\n"
            "{\"t\":100000,\"op\":\"int21\",\"ah\":7,\"result\":0}\n"
            "{\"t\":100000,\"op\":\"console\",\"text\":\"say \\\"hi\\\"\\\\\\u0009\\u00e9\"}\n"
            "{\"t\":100000,\"op\":\"int10\",\"ax\":3,\"bx\":0}\n"
            "{\"t\":100000,\"op\":\"exit\",\"code\":0}\n");
}

// Once StartRuntime delivers them, the 15 keys fill the buffer before tracing starts. The Esc
// typed next lands at the following call, DisableInterrupts, and is traced as keydrop before that
// call's cli line.
TEST(Trace, KeysIntoAFullBufferAreTracedAsDropped) {
  VirtualPc m;
  std::ostringstream trace;
  for (int i = 0; i < 15; ++i) m.pc.TypeKey({0x39, ' '});
  m.pc.StartRuntime();  // the keys arrive at the next call
  m.pc.SetTrace(&trace);
  m.pc.TypeKey({0x01, 27});
  m.pc.DisableInterrupts();
  EXPECT_EQ(trace.str(),
            "{\"t\":0,\"op\":\"keydrop\",\"scan\":1,\"ascii\":27}\n"
            "{\"t\":0,\"op\":\"cli\"}\n");
}

}  // namespace
}  // namespace machine
