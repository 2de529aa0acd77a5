// The VBE BIOS: controller information and the mode list behind VideoModePtr,
// mode information, mode sets, window A banking; a PC without VBE.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "tests/support/dac_reading.h"
#include "tests/support/virtual_pc.h"

namespace machine {
namespace {

using testsupport::DacRgb;
using testsupport::Rgb;
using testsupport::VirtualPc;

// Reads a little-endian 16-bit field at byte offset `at`, low byte first; bytes 00h, 01h at `at`
// and `at + 1` give 0100h.
uint16_t Word(const uint8_t* block, int at) {
  return static_cast<uint16_t>(block[at] | block[at + 1] << 8);
}

// The mode numbers behind VideoModePtr, read as the viewer reads them.
std::vector<uint16_t> ModeList(Pc& pc) {
  // A status of 0x004F is the success value every VBE call in these tests is checked against.
  std::array<uint8_t, 256> info{};
  EXPECT_EQ(pc.VbeControllerInfo(info.data()), 0x004F);
  EXPECT_EQ(std::memcmp(info.data(), "VESA", 4), 0);
  // VideoModePtr is stored as offset at 0x0E, then segment at 0x10.
  const uint16_t offset = Word(info.data(), 0x0E);
  const uint16_t segment = Word(info.data(), 0x10);
  std::vector<uint16_t> modes;
  // The list ends at the first 0xFFFF word, which is not included in the result; an empty list is
  // that terminator alone.
  for (uint16_t at = offset; pc.ReadFarWord(segment, at) != 0xFFFF; at += 2) {
    modes.push_back(pc.ReadFarWord(segment, at));
  }
  return modes;
}

TEST(Vbe, ModeListIsReachedThroughVideoModePtr) {
  VirtualPc standard;
  // The default configuration gives these twelve modes in this order.
  EXPECT_EQ(ModeList(standard.pc),
            (std::vector<uint16_t>{0x100, 0x101, 0x103, 0x105, 0x10D, 0x10E, 0x10F, 0x110, 0x111,
                                   0x112, 0x113, 0x114}));
  Config config;
  // Each entry is {number, width, height, bits per pixel}; the list keeps the configured order, so
  // 0x155 stays ahead of 0x101.
  config.modes = {{0x0155, 640, 480, 16}, {0x0101, 640, 480, 8}};
  VirtualPc custom(config);
  EXPECT_EQ(ModeList(custom.pc), (std::vector<uint16_t>{0x155, 0x101}));
  config.modes = {};
  VirtualPc empty(config);
  EXPECT_EQ(ModeList(empty.pc), std::vector<uint16_t>{});
}

TEST(Vbe, ModeInformationDescribesEachListedMode) {
  // Only WinGranularity at 0x04 follows the configuration, in KB; WinSize and the A000h window
  // segment stay fixed at every granularity.
  for (const uint16_t granularity : {1, 4, 64}) {
    Config config;
    config.granularity_kb = granularity;
    VirtualPc m(config);
    for (const VideoMode& mode : DefaultModeList()) {
      SCOPED_TRACE(::testing::Message()
                   << std::hex << mode.number << " granularity " << granularity);
      std::array<uint8_t, 256> info{};
      ASSERT_EQ(m.pc.VbeModeInfo(mode.number, info.data()), 0x004F);
      EXPECT_EQ(Word(info.data(), 0x04), granularity);
      EXPECT_EQ(Word(info.data(), 0x06), 64);  // WinSize
      EXPECT_EQ(Word(info.data(), 0x08), 0xA000);
      // BytesPerScanLine rounds bits up to whole bytes: 640 wide at 16 bits gives (16 + 7) / 8 =
      // 2, so 1280; at 8 bits it is 640.
      EXPECT_EQ(Word(info.data(), 0x10), mode.width * ((mode.bits_per_pixel + 7) / 8));
      EXPECT_EQ(Word(info.data(), 0x12), mode.width);
      EXPECT_EQ(Word(info.data(), 0x14), mode.height);
      EXPECT_EQ(info[0x19], mode.bits_per_pixel);
      EXPECT_EQ(info[0x00] & 1, 1);  // supported
    }
  }
}

TEST(Vbe, UnlistedModesAreRefusedAndChangeNothing) {
  VirtualPc m;
  // Builds state a refused call could disturb: mode 0x0101, window at position 1, byte 77 written
  // at offset 5 there, and DAC entry 9 set to (1, 2, 3).
  ASSERT_EQ(m.pc.VbeSetMode(0x0101), 0x004F);
  m.pc.VbeSetWindowA(1);
  m.pc.WindowWrite(5, 77);
  m.pc.PortOut(0x3C8, 9);
  for (uint8_t v : {1, 2, 3}) m.pc.PortOut(0x3C9, v);
  // 0xFFFF is the list terminator, 0x0013 and 0x0102 are not listed, and 0x4101 and 0x8101 are
  // 0x0101 with bit 14 or bit 15 set; every one of them must be refused.
  for (const uint16_t mode : {0xFFFF, 0x0013, 0x0102, 0x4101, 0x8101}) {
    SCOPED_TRACE(mode);
    std::array<uint8_t, 256> info{};
    // The sentinel shows that a refused mode-information call writes nothing into the buffer.
    info[0x12] = 0xAB;
    EXPECT_EQ(m.pc.VbeModeInfo(mode, info.data()), 0x014F);
    EXPECT_EQ(info[0x12], 0xAB);
    EXPECT_EQ(m.pc.VbeSetMode(mode), 0x014F);
    EXPECT_EQ(m.pc.CurrentMode(), 0x0101);
    // In the default configuration window position 1 starts at 65536, so the byte written at
    // offset 5 sits at 65536 + 5.
    EXPECT_EQ(m.pc.VramByte(65536 + 5), 77);
    EXPECT_EQ(m.pc.WindowPosition(), 1);
    EXPECT_EQ(DacRgb(m.pc, 9), (Rgb{1, 2, 3}));
  }
}

// Watchers of the display skip comparing pixels while the version stands, so
// every way of changing display memory must move it, and nothing else may.
TEST(Vbe, PixelsVersionMovesWithEveryWriteToDisplayMemory) {
  VirtualPc m;
  ASSERT_EQ(m.pc.VbeSetMode(0x0101), 0x004F);
  uint64_t version = m.pc.Frame().pixels_version;
  // Compares against the last version seen and then takes the new one as the baseline, so each
  // check covers only the calls made since the previous check.
  const auto moved = [&] {
    const uint64_t now = m.pc.Frame().pixels_version;
    const bool changed = now != version;
    version = now;
    return changed;
  };
  // Three calls that do not write display memory, checked together once.
  m.pc.WindowRead(3);
  m.pc.PortOut(0x3C8, 1);
  m.pc.PortOut(0x3C9, 40);
  m.pc.VbeSetWindowA(2);
  EXPECT_FALSE(moved()) << "reads, the DAC and window moves leave display memory as it is";
  m.pc.WindowWrite(3, 9);
  EXPECT_TRUE(moved()) << "a write through the window";
  // The version counts writes, not changes, so rewriting the same byte must still move it.
  m.pc.WindowWrite(3, 9);
  EXPECT_TRUE(moved()) << "a write of the same value";
  uint8_t span[2] = {9, 9};
  m.pc.WindowReadSpan(3, span, 2);
  EXPECT_FALSE(moved()) << "a span read";
  m.pc.WindowWriteSpan(3, span, 2);
  EXPECT_TRUE(moved()) << "a span written";
  m.pc.WindowFill(3, 9, 2);
  EXPECT_TRUE(moved()) << "a span filled";
  // Setting the mode already in use still moves the version, because the set clears display
  // memory.
  ASSERT_EQ(m.pc.VbeSetMode(0x0101), 0x004F);
  EXPECT_TRUE(moved()) << "a mode set clears display memory";
}

// Spans land where single writes would, through the window's position; at
// the end of display memory reads give FFh and writes go nowhere, and a span
// ends at the end of the window.
TEST(Vbe, SpansReachWhatSingleReadsAndWritesReach) {
  VirtualPc m({.granularity_kb = 4});
  ASSERT_EQ(m.pc.VbeSetMode(0x0101), 0x004F);
  // With 4 KB granularity, position 3 puts window offset 0 at 3 * 4096 = 12288.
  m.pc.VbeSetWindowA(3);  // 12 KB on
  const uint8_t bytes[5] = {1, 2, 3, 4, 5};
  m.pc.WindowWriteSpan(0x10, bytes, 5);
  for (uint8_t i = 0; i < 5; ++i) EXPECT_EQ(m.pc.VramByte(12 * 1024 + 0x10 + i), i + 1);
  // Overwrites window offsets 0x12 and 0x13, the third and fourth bytes of the span written above.
  m.pc.WindowFill(0x12, 0xCC, 2);
  uint8_t back[6] = {};
  m.pc.WindowReadSpan(0x10, back, 5);
  EXPECT_EQ(std::vector<uint8_t>(back, back + 5), (std::vector<uint8_t>{1, 2, 0xCC, 0xCC, 5}));

  // 255 * 4096 = 1044480 = 1 MB - 4 KB, so only window offsets 0 to 0x0FFF still reach display
  // memory.
  m.pc.VbeSetWindowA(255);  // the last 4 KB of display memory, then nothing
  // Of the four bytes, the ones at 0x0FFE and 0x0FFF land at 1 MB - 2 and 1 MB - 1; the other two
  // fall past the end.
  m.pc.WindowFill(0x0FFE, 0x77, 4);
  EXPECT_EQ(m.pc.VramByte((1u << 20) - 2), 0x77);
  EXPECT_EQ(m.pc.VramByte((1u << 20) - 1), 0x77);
  m.pc.WindowReadSpan(0x0FFD, back, 5);
  EXPECT_EQ(std::vector<uint8_t>(back, back + 5),
            (std::vector<uint8_t>{0, 0x77, 0x77, 0xFF, 0xFF}));

  m.pc.VbeSetWindowA(0);
  back[5] = 0x42;
  // From offset 0xFFFE only two of the six bytes fit before the window's 64 KB end at 0x10000.
  m.pc.WindowFill(0xFFFE, 0x33, 6);
  EXPECT_EQ(m.pc.VramByte(0x10000), 0) << "past the end of the window";
  // back[2] and back[5] still hold 0x77 and 0x42 from before, which shows the read stopped after
  // two bytes.
  m.pc.WindowReadSpan(0xFFFE, back, 6);
  EXPECT_EQ(back[1], 0x33);
  EXPECT_EQ(back[2], 0x77) << "bytes past the end of the window are not read";
  EXPECT_EQ(back[5], 0x42);
}

TEST(Vbe, ModeSetClearsVramMovesWindowToZeroAndLoadsTheDefaultPalette) {
  VirtualPc m;
  ASSERT_EQ(m.pc.VbeSetMode(0x0100), 0x004F);
  // In the default 64 KB units, sixteen positions cover all 1 MB, so every bank gets a byte to
  // clear.
  for (uint16_t bank = 0; bank < 16; ++bank) {
    m.pc.VbeSetWindowA(bank);
    m.pc.WindowWrite(0x1234, 0xEE);
  }
  m.pc.PortOut(0x3C8, 0);
  // 768 writes are 256 entries of three components each, so no DAC entry keeps its default before
  // the mode set.
  for (int i = 0; i < 768; ++i) m.pc.PortOut(0x3C9, 33);

  ASSERT_EQ(m.pc.VbeSetMode(0x0101), 0x004F);
  EXPECT_EQ(m.pc.CurrentMode(), 0x0101);
  EXPECT_EQ(m.pc.WindowPosition(), 0);
  // ASSERT stops at the first nonzero byte instead of reporting up to a million failures.
  for (uint32_t address = 0; address < (1u << 20); ++address) {
    ASSERT_EQ(m.pc.VramByte(address), 0) << address;
  }
  // The sixteen standard colours, as 6-bit DAC levels from 0 to 63.
  const Rgb standard[16] = {{0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},
                            {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},
                            {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
                            {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};
  for (uint8_t i = 0; i < 16; ++i) EXPECT_EQ(DacRgb(m.pc, i), standard[i]) << int{i};
  // The rest as a VGA BIOS loads it: a grey ramp, hue rings, black at the end.
  EXPECT_EQ(DacRgb(m.pc, 16), (Rgb{0, 0, 0}));
  EXPECT_EQ(DacRgb(m.pc, 31), (Rgb{63, 63, 63}));
  EXPECT_EQ(DacRgb(m.pc, 32), (Rgb{0, 0, 63}));
  EXPECT_EQ(DacRgb(m.pc, 40), (Rgb{63, 0, 0}));
  EXPECT_EQ(DacRgb(m.pc, 48), (Rgb{0, 63, 0}));
  EXPECT_EQ(DacRgb(m.pc, 247), (Rgb{11, 12, 16}));
  EXPECT_EQ(DacRgb(m.pc, 255), (Rgb{0, 0, 0}));
}

TEST(Vbe, WindowShowsVramFromPositionTimesGranularity) {
  for (const uint16_t granularity : {1, 2, 4, 8, 16, 32, 64}) {
    SCOPED_TRACE(granularity);
    Config config;
    config.granularity_kb = granularity;
    VirtualPc m(config);
    ASSERT_EQ(m.pc.VbeSetMode(0x0101), 0x004F);
    const uint32_t unit = granularity * 1024u;
    // The highest position whose start lies inside 1 MB: for 4 KB units, 1048576 / 4096 - 1 = 255;
    // for 64 KB units, 15.
    const uint16_t last = static_cast<uint16_t>((1u << 20) / unit - 1);
    for (const uint16_t position : {uint16_t{0}, uint16_t{1}, uint16_t{3}, last}) {
      EXPECT_EQ(m.pc.VbeSetWindowA(position), 0x004F);
      EXPECT_EQ(m.pc.WindowPosition(), position);
      for (const uint16_t offset : {0x0000, 0x0001, 0x8000, 0xFFFF}) {
        // At the last 4 KB position, offset 0xFFFF gives 1044480 + 65535, which is past 1 MB, so
        // the read must give FFh and VRAM is not checked.
        const uint32_t address = position * unit + offset;
        // The value changes with both position and offset, so a byte read from the wrong place
        // would not match; it is truncated to 8 bits.
        const auto value = static_cast<uint8_t>(position * 3 + offset + 1);
        m.pc.WindowWrite(offset, value);
        EXPECT_EQ(m.pc.WindowRead(offset), address < (1u << 20) ? value : 0xFF);
        if (address < (1u << 20)) {
          EXPECT_EQ(m.pc.VramByte(address), value);
        }
      }
    }
    // One past the last position is refused and leaves the window where it was.
    EXPECT_EQ(m.pc.VbeSetWindowA(last + 1), 0x014F);  // past the end of display memory
    EXPECT_EQ(m.pc.WindowPosition(), last);
  }
}

TEST(Vbe, WithoutVbeTheFunctionsAreIgnored) {
  Config config;
  config.vbe = false;
  VirtualPc m(config);
  std::array<uint8_t, 256> info{};
  EXPECT_NE(m.pc.VbeControllerInfo(info.data()), 0x004F);
  // A refused controller-information call leaves the buffer all zero, so it never starts with
  // "VESA".
  EXPECT_EQ(info, (std::array<uint8_t, 256>{}));
  EXPECT_NE(m.pc.VbeSetMode(0x0101), 0x004F);
  EXPECT_EQ(m.pc.CurrentMode(), 0x0003);
}

TEST(Vbe, AFailingModeSetRefusesListedModesAndKeepsTheModeInfo) {
  Config config;
  config.mode_set_fails = true;
  VirtualPc m(config);
  m.pc.ConsoleLine("before");
  std::array<uint8_t, 256> info{};
  EXPECT_EQ(m.pc.VbeModeInfo(0x0101, info.data()), 0x004F);
  // The listed mode still has its information, but setting it fails with 0x014F.
  EXPECT_EQ(m.pc.VbeSetMode(0x0101), 0x014F);
  EXPECT_EQ(m.pc.CurrentMode(), 0x0003);
  // rfind at position 0 checks that row 0 still starts with "before", so the failed set left the
  // text screen alone.
  EXPECT_EQ(m.pc.TextScreenRow(0).rfind("before", 0), 0u);
}

TEST(Vbe, BiosModeThreeReturnsToTextMode) {
  VirtualPc m;
  m.pc.ConsoleLine("before");
  ASSERT_EQ(m.pc.VbeSetMode(0x0101), 0x004F);
  // Going back to mode 3 gives a blank 80-column text screen with the cursor on row 0, so the
  // earlier console line is gone.
  m.pc.BiosSetMode(0x03);
  EXPECT_EQ(m.pc.CurrentMode(), 0x0003);
  EXPECT_FALSE(m.pc.Frame().graphics);
  EXPECT_EQ(m.pc.TextScreenRow(0), std::string(80, ' '));
  EXPECT_EQ(m.pc.CursorRow(), 0);
}

}  // namespace
}  // namespace machine
