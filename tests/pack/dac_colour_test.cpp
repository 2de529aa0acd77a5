/*
 * Checks the pair that converts between 6-bit DAC levels and 8-bit bytes: each level 0 to 63 comes
 * back unchanged after a round trip, 0 and 63 map to 0 and 255, and every byte goes to its nearest
 * level.
 */
#include "pack/dac_colour.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace pack {

TEST(DacLevel, EverySixBitLevelSurvivesTheTripThroughEightBits) {
  for (int level = 0; level < 64; ++level)
    EXPECT_EQ(DacFrom8Bit(DacTo8Bit(static_cast<uint8_t>(level))), level) << level;
  EXPECT_EQ(DacTo8Bit(63), 255);
  EXPECT_EQ(DacTo8Bit(0), 0);
}

TEST(DacLevel, EveryByteGoesToTheNearestLevel) {
  for (int value = 0; value < 256; ++value) {
    int level = DacFrom8Bit(static_cast<uint8_t>(value));
    // |value/255 - level/63| is at most half a level.
    EXPECT_LE(2 * std::abs(value * 63 - level * 255), 255) << value;
  }
}

}  // namespace pack
