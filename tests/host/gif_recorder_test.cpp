/*
 * Tests the GIF recorder by showing it made-up frames at retrace times and decoding the file it
 * writes. Recording sends each frame both to the recorder and to a DisplayLog. After Finish it
 * decodes the GIF and checks it against that log, so every test also proves the animation matches
 * what was shown. The individual tests then pin down frame rectangles, local colour tables,
 * transparency and the centisecond delays.
 */
#include "host/capture/gif_recorder.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/host/test_frame.h"
#include "tests/support/display_log.h"
#include "tests/support/gif_decode.h"
#include "tests/support/temp_dir.h"

namespace host {
namespace {

using testsupport::DecodedGif;
using testsupport::DecodeGif;
using testsupport::DisplayLog;
using testsupport::ExpectGifTrueToDisplay;
using testsupport::GifFrame;
using testsupport::TempDir;

// One retrace period in microseconds: 1000000 / 59.94 is about 16683, which is under 2 cs.
constexpr uint64_t kRetraceUs = 16683;  // 59.94 Hz

// A recorder and a log of what it was shown, for a display of made-up frames.
class Recording {
 public:
  // The recorder writes run.gif in the given folder. A failed Create is reported with its error
  // and leaves recorder_ null.
  explicit Recording(const TempDir& dir) : path_(dir / "run.gif") {
    std::string error;
    recorder_ = GifRecorder::Create(path_, error);
    EXPECT_NE(recorder_, nullptr) << error;
  }
  void Show(uint64_t time_us, const TestFrame& frame) {
    recorder_->OnRetrace(time_us, frame.View());
    log_.OnRetrace(time_us, frame.View());
  }
  // end_us is when the last shown frame stops, so it sets that frame's delay. Finish must follow
  // every Show.
  DecodedGif Finish(uint64_t end_us) {
    std::string error;
    EXPECT_TRUE(recorder_->Finish(end_us, error)) << error;
    const DecodedGif gif = DecodeGif(path_);
    ExpectGifTrueToDisplay(gif, log_, end_us);
    return gif;
  }

 private:
  std::string path_;
  std::unique_ptr<GifRecorder> recorder_;
  DisplayLog log_;
};

TEST(GifRecorder, ChangesAtEveryRetraceKeepTrueTimeInDelaysOfTwoOrMore) {
  TempDir dir;
  Recording recording(dir);
  TestFrame frame(64, 16);
  uint64_t t = 50000;
  // Each retrace changes one pixel, so no two consecutive retraces look alike.
  for (int n = 0; n < 120; ++n, t += kRetraceUs) {  // two seconds
    frame.Pixel(n % 64, n % 16) = static_cast<uint8_t>(n + 1);
    recording.Show(t, frame);
  }
  const DecodedGif gif = recording.Finish(t);
  // 2 cs at least and 1.67 cs between changes: two of every three are frames.
  EXPECT_GE(gif.frames.size(), 79u);
  // 120 retraces of 16683 us take about 2.0 s. Keeping two of every three gives 80 frames, so 79
  // to 81 allows for rounding.
  EXPECT_LE(gif.frames.size(), 81u);
}

TEST(GifRecorder, PaletteOnlyChangeIsAFrameOfThePixelsItRecolours) {
  TempDir dir;
  Recording recording(dir);
  TestFrame frame(40, 20);
  for (int y = 3; y < 8; ++y) {
    for (int x = 10; x < 20; ++x) frame.Pixel(x, y) = 5;
  }
  // SetEntry takes an index and three DAC components. 63 is the 6-bit maximum, which the GIF
  // palette holds as 255, as the check on pulse.palette[5 * 3] below shows.
  frame.SetEntry(5, 10, 20, 30);
  recording.Show(0, frame);
  frame.SetEntry(5, 63, 0, 0);  // a pulse step
  recording.Show(500000, frame);
  frame.SetEntry(5, 10, 20, 30);  // and back to the first frame's colours
  recording.Show(1000000, frame);
  const DecodedGif gif = recording.Finish(1500000);

  // Only the palette changed in the middle frame, yet its rectangle is exactly the 10 by 5 block
  // of index 5 at (10, 3).
  ASSERT_EQ(gif.frames.size(), 3u);
  const GifFrame& pulse = gif.frames[1];
  EXPECT_TRUE(pulse.local_colours);
  EXPECT_EQ(pulse.left, 10);
  EXPECT_EQ(pulse.top, 3);
  EXPECT_EQ(pulse.width, 10);
  EXPECT_EQ(pulse.height, 5);
  EXPECT_EQ(pulse.palette[5 * 3], 255);
  EXPECT_FALSE(gif.frames[2].local_colours);  // the global table fits again
  for (const GifFrame& f : gif.frames) EXPECT_EQ(f.delay_cs, 50);
}

TEST(GifRecorder, StoresOnlyTheChangedRectangle) {
  TempDir dir;
  Recording recording(dir);
  TestFrame frame(64, 32);
  recording.Show(0, frame);
  frame.Pixel(3, 9) = 1;
  frame.Pixel(7, 4) = 2;
  recording.Show(100000, frame);
  const DecodedGif gif = recording.Finish(200000);
  ASSERT_EQ(gif.frames.size(), 2u);
  EXPECT_EQ(gif.frames[0].width, 64);  // the first frame is the whole picture
  EXPECT_EQ(gif.frames[0].height, 32);
  // Pixels (3, 9) and (7, 4) bound x from 3 to 7 and y from 4 to 9, giving a rectangle 5 wide and
  // 6 high.
  EXPECT_EQ(gif.frames[1].left, 3);
  EXPECT_EQ(gif.frames[1].top, 4);
  EXPECT_EQ(gif.frames[1].width, 5);
  EXPECT_EQ(gif.frames[1].height, 6);
  EXPECT_FALSE(gif.frames[1].local_colours);
  // The rest of the rectangle is left as it was.
  const int transparent = gif.frames[1].transparent;
  // Only the two changed pixels carry colours; the other 28 are transparent.
  EXPECT_EQ(std::count(gif.frames[1].raster.begin(), gif.frames[1].raster.end(), transparent),
            5 * 6 - 2);
}

TEST(GifRecorder, WithEveryIndexChangingNoPixelIsTransparent) {
  TempDir dir;
  Recording recording(dir);
  TestFrame frame(16, 17);
  for (int x = 0; x < 16; ++x) frame.Pixel(x, 8) = 5;  // a middle row that stays
  recording.Show(0, frame);
  int index = 0;
  for (int y = 0; y < 17; ++y) {
    // Each pixel outside row 8 gets its own index, from 0 to 255, so every index occurs in the
    // changed area.
    for (int x = 0; x < 16 && y != 8; ++x) frame.Pixel(x, y) = static_cast<uint8_t>(index++);
  }
  frame.SetEntry(0, 1, 1, 1);  // pixel 0 keeps its index but changes colour
  recording.Show(100000, frame);
  const DecodedGif gif = recording.Finish(200000);
  ASSERT_EQ(gif.frames.size(), 2u);
  EXPECT_EQ(gif.frames[1].height, 17);
  EXPECT_EQ(gif.frames[1].transparent, NO_TRANSPARENT_COLOR);
}

TEST(GifRecorder, ChangeOfAnUnusedColourStillCarriesTheDac) {
  TempDir dir;
  Recording recording(dir);
  TestFrame frame(16, 16);
  recording.Show(0, frame);
  frame.SetEntry(200, 1, 2, 3);
  recording.Show(100000, frame);
  const DecodedGif gif = recording.Finish(200000);
  ASSERT_EQ(gif.frames.size(), 2u);
  // Entry 200 colours no pixel, yet the frame still carries a local table with the new colour,
  // over a 1-pixel rectangle.
  EXPECT_TRUE(gif.frames[1].local_colours);
  EXPECT_EQ(gif.frames[1].width * gif.frames[1].height, 1);
}

TEST(GifRecorder, TimingEdges) {
  const struct {
    const char* what;
    uint64_t change_us, end_us;
    std::vector<int> delays;
  } kCases[] = {
      {"a change 1 cs after the start replaces the first picture", 10000, 300000, {30}},
      {"a change 2 cs after the start is a frame", 15000, 300000, {2, 28}},
      {"the last frame lasts 2 cs even when the run ends sooner", 290000, 295000, {29, 2}},
      {"a still longer than a GIF delay is split", 100000, 1000000000, {10, 60000, 39990}},
  };
  // Worked cases: a change at 10000 us (1 cs) replaces the first picture, leaving one 30 cs frame.
  // At 15000 us the first picture's 1.5 cs becomes 2, and the second gets 28 so the total stays
  // 30. The 1000 s run is 100000 cs, split as 10, 60000 and 39990.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    Recording recording(dir);
    TestFrame frame(8, 8);
    recording.Show(0, frame);
    frame.Pixel(1, 1) = 9;
    recording.Show(c.change_us, frame);
    std::vector<int> delays;
    for (const GifFrame& f : recording.Finish(c.end_us).frames) delays.push_back(f.delay_cs);
    EXPECT_EQ(delays, c.delays);
  }
}

TEST(GifRecorder, TextModeIsNotRecorded) {
  TempDir dir;
  std::string error;
  std::unique_ptr<GifRecorder> recorder = GifRecorder::Create(dir / "run.gif", error);
  TestFrame frame(8, 8);
  machine::FrameView text = frame.View();
  text.graphics = false;
  // A view with graphics false is skipped: the recorder stays empty. The one graphics frame, at
  // 0.2 s, then lasts through the later text view to the end at 0.5 s, which is 30 cs.
  recorder->OnRetrace(0, text);
  EXPECT_TRUE(recorder->empty());
  recorder->OnRetrace(200000, frame.View());
  recorder->OnRetrace(300000, text);
  ASSERT_TRUE(recorder->Finish(500000, error)) << error;
  const DecodedGif gif = DecodeGif(dir / "run.gif");
  ASSERT_TRUE(gif.ok);
  ASSERT_EQ(gif.frames.size(), 1u);
  EXPECT_EQ(gif.frames[0].delay_cs, 30);
}

TEST(GifRecorder, FrameTimedBeforeTheOpenOneMergesIntoIt) {
  TempDir dir;
  std::string error;
  std::unique_ptr<GifRecorder> recorder = GifRecorder::Create(dir / "run.gif", error);
  TestFrame frame(8, 8);
  recorder->OnRetrace(300000, frame.View());
  frame.Pixel(1, 1) = 9;
  // This retrace is timed before the open frame's start, so it adds no frame. The frame opened at
  // 300000 us runs to 400000, which is 10 cs.
  recorder->OnRetrace(100000, frame.View());
  ASSERT_TRUE(recorder->Finish(400000, error)) << error;
  const DecodedGif gif = DecodeGif(dir / "run.gif");
  ASSERT_TRUE(gif.ok);
  ASSERT_EQ(gif.frames.size(), 1u);
  EXPECT_EQ(gif.frames[0].delay_cs, 10);
}

TEST(GifRecorder, UnwritablePathIsRefusedAndUnfinishedRecordingLeavesNothing) {
  TempDir dir;
  std::string error;
  const std::string missing = dir / "missing/run.gif";
  // Create checks the folder up front and names the missing folder in the error.
  EXPECT_EQ(GifRecorder::Create(missing, error), nullptr);
  EXPECT_EQ(error,
            "cannot write " + missing + ": the folder " + dir / "missing" + " does not exist");
  {
    std::unique_ptr<GifRecorder> recorder = GifRecorder::Create(dir / "run.gif", error);
    // The recorder is destroyed without Finish, and the check below expects the folder to hold no
    // file at all.
    recorder->OnRetrace(0, TestFrame(8, 8).View());
  }
  EXPECT_TRUE(dir.Files().empty());
}

}  // namespace
}  // namespace host
