// VRAM through the DAC into the canvas's RGBA bytes.
#include "front/web/rgba_frame.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

TEST(RgbaFrameTest, EachPixelTakesItsDacEntryWidenedToEightBits) {
  std::array<uint8_t, 768> dac{};
  const std::array<uint8_t, 3> entry1{63, 32, 1};
  std::copy(entry1.begin(), entry1.end(), dac.begin() + 3);
  // Entry 255's blue level is 62, which widens to 251 (62 * 255 / 63 rounds to 251), as the third
  // pixel expects.
  dac[3 * 255 + 2] = 62;
  // The 2 x 2 frame uses entries 0, 1, 255 and 1; entry 0 stays all zero.
  const std::array<uint8_t, 4> pixels{0, 1, 255, 1};
  const machine::FrameView frame{true, 2, 2, pixels.data(), dac.data()};

  // The bytes are filled with 0x55 so any byte FrameToRgba leaves unwritten shows up in the
  // comparison.
  std::vector<uint8_t> rgba(16, 0x55);
  web::FrameToRgba(frame, rgba.data());
  EXPECT_EQ(rgba, (std::vector<uint8_t>{0, 0, 0, 255,      // entry 0: black
                                        255, 130, 4, 255,  // 63, 32, 1
                                        0, 0, 251, 255,    // 0, 0, 62
                                        255, 130, 4, 255}));
}

TEST(RgbaFrameTest, TextModeIsBlack) {
  std::array<uint8_t, 768> dac;
  // Every DAC entry is white, so the all-black output shows that a text mode frame ignores the
  // palette.
  dac.fill(63);
  const std::array<uint8_t, 2> pixels{7, 15};
  const machine::FrameView frame{false, 2, 1, pixels.data(), dac.data()};

  std::vector<uint8_t> rgba(8, 0x55);
  web::FrameToRgba(frame, rgba.data());
  EXPECT_EQ(rgba, (std::vector<uint8_t>{0, 0, 0, 255, 0, 0, 0, 255}));
}

}  // namespace
