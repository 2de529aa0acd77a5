// The way of a frame from the viewer's thread to the window: which frames are
// queued, which are dropped, and which rectangle the window updates.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "front/sdl/frame_queue.h"
#include "front/sdl/screen_image.h"

namespace sdl {
namespace {

struct Display {
  std::vector<uint8_t> pixels = std::vector<uint8_t>(Frame::kWidth * Frame::kHeight);
  std::array<uint8_t, 768> dac{};
  uint64_t version = 0;
  void Write(int at, uint8_t value) {
    pixels[at] = value;
    ++version;
  }
  machine::FrameView View(bool graphics = true) const {
    return {graphics, Frame::kWidth, Frame::kHeight, pixels.data(), dac.data(), version};
  }
};

TEST(FrameQueue, QueuesOnlyChangedGraphicsFrames) {
  int wakes = 0;
  FrameQueue queue([&] { ++wakes; });
  Display display;
  queue.OnRetrace(100, display.View(false));  // text mode: not shown
  queue.OnRetrace(200, display.View());
  queue.OnRetrace(300, display.View());  // the same picture again
  display.Write(0, 0);                   // written, but the same picture
  queue.OnRetrace(300, display.View());
  display.dac[3 * 7] = 63;  // a palette-only change is a new frame
  queue.OnRetrace(400, display.View());
  EXPECT_EQ(wakes, 2);

  auto frame = std::make_unique<Frame>();
  ASSERT_TRUE(queue.Take(frame));
  EXPECT_EQ(frame->time_us, 200u);
  EXPECT_EQ(frame->retrace, 2u);
  const std::shared_ptr<const Frame::Pixels> first_picture = frame->pixels;
  ASSERT_TRUE(queue.Take(frame));
  EXPECT_EQ(frame->time_us, 400u);
  EXPECT_EQ(frame->retrace, 5u);
  EXPECT_EQ(frame->dac[3 * 7], 63);
  EXPECT_EQ(frame->pixels, first_picture) << "a palette change shares the picture";
  EXPECT_FALSE(queue.Take(frame));
  EXPECT_EQ(queue.dropped(), 0u);
}

TEST(FrameQueue, AFullQueueDropsItsOldestFrame) {
  FrameQueue queue([] {});
  Display display;
  const int frames = FrameQueue::kCapacity + 2;
  for (int i = 0; i < frames; ++i) {
    display.Write(0, static_cast<uint8_t>(i));
    queue.OnRetrace(i, display.View());
  }
  EXPECT_EQ(queue.dropped(), 2u);
  auto frame = std::make_unique<Frame>();
  for (int i = 2; i < frames; ++i) {
    ASSERT_TRUE(queue.Take(frame));
    EXPECT_EQ((*frame->pixels)[0], i);
  }
  EXPECT_TRUE(queue.Empty());
}

// Shows display in image; returns the changed rectangle.
Rect ShowIn(ScreenImage& image, const Display& display) {
  auto frame = std::make_unique<Frame>();
  auto pixels = std::make_shared<Frame::Pixels>();
  std::copy(display.pixels.begin(), display.pixels.end(), pixels->begin());
  frame->pixels = std::move(pixels);
  frame->dac = display.dac;
  return image.Show(frame);
}

void ExpectRect(Rect rect, int x, int y, int w, int h) {
  EXPECT_EQ(rect.x, x);
  EXPECT_EQ(rect.y, y);
  EXPECT_EQ(rect.w, w);
  EXPECT_EQ(rect.h, h);
}

TEST(ScreenImage, UpdatesTheRectangleOfWhatChanged) {
  ScreenImage image;
  Display display;
  display.dac = {};
  display.pixels[5 * 640 + 600] = 200;  // the pulsing entry's colour, here and there
  display.pixels[9 * 640 + 10] = 200;
  ExpectRect(ShowIn(image, display), 0, 0, 640, 480);  // the first picture: all of it
  EXPECT_TRUE(ShowIn(image, display).empty());         // nothing changed

  display.dac[3 * 200 + 1] = 21;  // entry 200 brightens: only its pixels change
  ExpectRect(ShowIn(image, display), 10, 5, 591, 5);
  EXPECT_EQ(image.colours()[9 * 640 + 10], 0xFF005500u);  // 21 -> (21 * 255 + 31) / 63 = 85
  EXPECT_EQ(image.colours()[0], 0xFF000000u);

  display.dac[3 * 17] = 63;  // an entry no pixel uses: nothing to update
  EXPECT_TRUE(ShowIn(image, display).empty());

  display.pixels[479 * 640 + 639] = 17;  // a pixel changes
  ExpectRect(ShowIn(image, display), 639, 479, 1, 1);
  EXPECT_EQ(image.colours()[479 * 640 + 639], 0xFFFF0000u);
}

}  // namespace
}  // namespace sdl
