/*
 * Checks that DacToByte and ByteToDac round-trip all 64 levels and that every byte maps to its
 * nearest level.
 */
#include "tools/contentc/dac_level.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(DacLevel, EverySixBitLevelSurvivesTheTripThroughEightBits) {
  for (int level = 0; level < 64; ++level)
    EXPECT_EQ(ByteToDac(DacToByte(static_cast<uint8_t>(level))), level) << level;
  EXPECT_EQ(DacToByte(63), 255);
  EXPECT_EQ(DacToByte(0), 0);
}

TEST(DacLevel, EveryByteGoesToTheNearestLevel) {
  for (int value = 0; value < 256; ++value) {
    int level = ByteToDac(static_cast<uint8_t>(value));
    // |value/255 - level/63| is at most half a level.
    EXPECT_LE(2 * std::abs(value * 63 - level * 255), 255) << value;
  }
}
