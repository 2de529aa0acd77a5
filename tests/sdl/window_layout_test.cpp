// Whole-number scaling of the picture in windows and on desktops.
#include "front/sdl/window_layout.h"

#include <gtest/gtest.h>

namespace sdl {
namespace {

TEST(WindowLayout, TheLargestScaleThatFitsADesktopWithItsTitleBar) {
  EXPECT_EQ(FittingScale(1920, 1040), 2);
  EXPECT_EQ(FittingScale(1920, 1440), 2);  // 3 x 480 leaves no room for a title bar
  EXPECT_EQ(FittingScale(2560, 1488), 3);
  EXPECT_EQ(FittingScale(3840, 2120), 4);
  EXPECT_EQ(FittingScale(1280, 2000), 2);  // a portrait screen: the width decides
  EXPECT_EQ(FittingScale(800, 600), 1);
  EXPECT_EQ(FittingScale(320, 200), 1);  // never below 1
}

TEST(WindowLayout, ThePictureSitsCentredAtAWholeScale) {
  struct Case {
    int width, height, scale, x, y;
  };
  for (const Case& c : {Case{640, 480, 1, 0, 0}, Case{1280, 960, 2, 0, 0},
                        Case{1920, 1080, 2, 320, 60},  // full HD: bars on all sides
                        Case{1279, 959, 1, 319, 239}, Case{2560, 1080, 2, 640, 60},
                        Case{600, 400, 1, -20, -40}}) {  // smaller than the picture
    const Placement place = PlacePicture(c.width, c.height);
    EXPECT_EQ(place.scale, c.scale) << c.width << "x" << c.height;
    EXPECT_EQ(place.x, c.x) << c.width << "x" << c.height;
    EXPECT_EQ(place.y, c.y) << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace sdl
