// Runtime services and control: the BIOS tick and masked interrupts, the
// random source, the stop time and power-off, the real clock with keys from
// another thread, the platform binding.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <set>
#include <thread>

#include "machine/binding.h"
#include "platform/platform.h"
#include "tests/support/dac_reading.h"
#include "tests/support/virtual_pc.h"

namespace machine {
namespace {

using testsupport::VirtualPc;

// The count starts from seed_ticks; one second of delay adds 18 ticks.
TEST(BiosTick, CountsAbout18PerSecondAndStandsStillWhileMasked) {
  Config config;
  config.seed_ticks = 1000;
  VirtualPc m(config);
  m.pc.DelayMs(1000);
  EXPECT_EQ(m.pc.BiosTicks(), 1018u);  // 65536 ticks an hour
  // While masked, the count stands still; EnableInterrupts then delivers exactly one pending tick.
  m.pc.DisableInterrupts();
  m.pc.DelayMs(1000);
  EXPECT_EQ(m.pc.BiosTicks(), 1018u);
  m.pc.EnableInterrupts();
  EXPECT_EQ(m.pc.BiosTicks(), 1019u);  // one pending tick, the others are lost
  m.pc.DelayMs(1000);
  EXPECT_EQ(m.pc.BiosTicks(), 1037u);
  // Together with the three seconds above, this completes 3600 one-second delays.
  for (int second = 3; second < 3600; ++second) m.pc.DelayMs(1000);
  EXPECT_EQ(m.pc.BiosTicks(), 1000u + 65536 - 18 + 1);  // an hour, less the ticks lost
}

// A day is 1800B0h ticks; starting one tick short, 100 ms crosses midnight, resets the count to 0
// and sets the byte at 40:70h to 1.
TEST(BiosTick, WrapsAtMidnight) {
  Config config;
  config.seed_ticks = 0x1800B0 - 1;
  VirtualPc m(config);
  EXPECT_EQ(m.pc.BiosTicks(), 0x1800AFu);
  m.pc.DelayMs(100);
  EXPECT_EQ(m.pc.BiosTicks(), 0u);
  EXPECT_EQ(m.pc.PeekWord(0x40, 0x70) & 0xFF, 1);
}

// Builds a fresh PC from seed_ticks, seeds the random source from it and draws count values below
// n, so equal seeds must give equal sequences.
std::vector<uint16_t> Draws(uint32_t seed_ticks, uint16_t n, int count) {
  Config config;
  config.seed_ticks = seed_ticks;
  VirtualPc m(config);
  m.pc.SeedRandom();
  std::vector<uint16_t> draws;
  for (int i = 0; i < count; ++i) draws.push_back(m.pc.RandomBelow(n));
  return draws;
}

TEST(Random, IsDeterministicPerSeedAndDiffersBetweenSeeds) {
  EXPECT_EQ(Draws(77, 1000, 50), Draws(77, 1000, 50));
  EXPECT_NE(Draws(77, 1000, 50), Draws(78, 1000, 50));
}

TEST(Random, IsUniformBelowN) {
  for (const uint16_t n : {1, 2, 15, 640, 65535}) {
    SCOPED_TRACE(n);
    // Small n get 400 draws per value; 65535 gets only 2 per value, and only their range is
    // checked, since the count check is skipped above 640.
    const int per_value = n <= 640 ? 400 : 2;
    const std::vector<uint16_t> draws = Draws(5, n, per_value * n);
    std::vector<int> counts(n);
    for (uint16_t r : draws) {
      ASSERT_LT(r, n);
      ++counts[r];
    }
    if (n > 640) continue;
    for (int count : counts) {  // well within five standard deviations
      EXPECT_NEAR(count, per_value, 5 * std::sqrt(per_value) + 1);
    }
  }
}

// Two 50 ms delays end exactly at the 100 ms stop time without throwing; only the next call throws
// Stopped.
TEST(Stop, TheWaitPastTheStopTimeStopsExactlyAtIt) {
  VirtualPc m;
  m.pc.SetStopTimeUs(100'000);
  m.pc.DelayMs(50);
  m.pc.DelayMs(50);  // reaches the stop time, does not pass it
  EXPECT_EQ(m.pc.NowUs(), 100'000u);
  EXPECT_THROW(m.pc.PortIn(0x3DA), Stopped);

  // A delay that would pass the stop time throws with the clock at the stop time, not at 120 ms,
  // and the calls after it throw as well.
  VirtualPc n;
  n.pc.SetStopTimeUs(100'000);
  n.pc.DelayMs(60);
  EXPECT_THROW(n.pc.DelayMs(60), Stopped);
  EXPECT_EQ(n.pc.NowUs(), 100'000u);
  EXPECT_THROW(n.pc.WindowWrite(0, 0), Stopped);
}

// PowerOff called on another thread takes effect at the PC's next call.
TEST(Stop, PowerOffFromAnotherThreadStopsTheNextCall) {
  VirtualPc m;
  m.pc.DelayMs(1);
  std::thread([&] { m.pc.PowerOff(); }).join();
  EXPECT_THROW(m.pc.RandomBelow(5), Stopped);
}

// On the real clock, DosDirectInput blocks until the typist thread's Esc arrives about 30 ms
// later, and retraces go on being counted during that real wait.
TEST(RealClock, KeysTypedOnAnotherThreadEndADosWait) {
  RealClock clock;
  Pc pc(Config{}, clock);
  std::thread typist([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    pc.TypeKey({0x01, 27});
  });
  EXPECT_EQ(pc.DosDirectInput(), 27);
  typist.join();
  EXPECT_GE(pc.NowUs(), 30'000u);
  EXPECT_GE(pc.stats().retraces, 1u);
}

TEST(RealClock, WaitsUntilTheTimeAsked) {
  RealClock clock;
  clock.WaitUntilUs(5000);
  EXPECT_GE(clock.NowUs(), 5000u);
}

// While binding lives, the free platform functions forward to m.pc; 004Fh is the VBE success
// status.
TEST(Binding, PlatformCallsReachTheBoundPc) {
  VirtualPc m;
  PlatformBinding binding(m.pc);
  std::array<uint8_t, 256> info{};
  EXPECT_EQ(platform::VbeControllerInfo(info.data()), 0x004F);
  EXPECT_EQ(platform::VbeSetMode(0x0101), 0x004F);
  platform::PortOut(0x3C8, 4);
  platform::PortOut(0x3C9, 99);
  platform::DelayMs(20);
  EXPECT_EQ(m.pc.CurrentMode(), 0x0101);
  // The DAC keeps 99 masked to six bits, 35.
  EXPECT_EQ(testsupport::DacRgb(m.pc, 4).r, 99 & 63);
  EXPECT_EQ(m.pc.NowUs(), 20'000u);
  EXPECT_EQ(platform::FreeMemory(), m.pc.FreeMemory());
}

}  // namespace
}  // namespace machine
