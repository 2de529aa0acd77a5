/*
 * Tests SaveIndexedPng by writing frames built with TestFrame and reading each file back through
 * libpng's whole-image reader in Read, which unpacks it into a ReadPng. The tests check the pixels
 * and the palette widened from 6 to 8 bits. They also check that each failure gives one line
 * naming the file, and that no temporary file or stray output is left behind.
 */
#include "host/capture/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <cstdio>

#include "tests/host/test_frame.h"
#include "tests/support/small_disk.h"
#include "tests/support/temp_dir.h"

namespace host {
namespace {

using testsupport::TempDir;

struct ReadPng {
  bool ok = false;
  png_uint_32 width = 0, height = 0;
  int bit_depth = 0, colour_type = 0;
  std::vector<png_color> palette;
  std::vector<uint8_t> pixels;
};

// Leaves ok false when the file cannot be opened or libpng fails while reading, because a libpng
// error jumps back to the setjmp and skips the copying. Each row is copied as width bytes, one
// byte per pixel, which matches the 8-bit palette images the tests expect.
ReadPng Read(const std::string& path) {
  ReadPng result;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return result;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    result.width = png_get_image_width(png, info);
    result.height = png_get_image_height(png, info);
    result.bit_depth = png_get_bit_depth(png, info);
    result.colour_type = png_get_color_type(png, info);
    png_colorp colours = nullptr;
    int count = 0;
    // Without a palette, colours stays null and count stays 0, so the palette comes back empty.
    png_get_PLTE(png, info, &colours, &count);
    result.palette.assign(colours, colours + count);
    png_bytepp rows = png_get_rows(png, info);
    for (png_uint_32 y = 0; y < result.height; ++y) {
      result.pixels.insert(result.pixels.end(), rows[y], rows[y] + result.width);
    }
    result.ok = true;
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return result;
}

TEST(PngWriter, WritesVramBytesAndTheDacWidenedToEightBits) {
  TestFrame frame(320, 200);
  for (int y = 0; y < frame.height; ++y) {
    // Pixel values wrap at 256: x=100, y=10 gives 370, stored as 114.
    for (int x = 0; x < frame.width; ++x) frame.Pixel(x, y) = static_cast<uint8_t>(x * 3 + y * 7);
  }
  // Every 6-bit level in every component.
  for (int i = 0; i < 256; ++i) frame.SetEntry(i, i % 64, (i + 21) % 64, 63 - i % 64);
  TempDir dir;
  std::string error;
  ASSERT_TRUE(SaveIndexedPng(frame.View(), dir / "shot.png", error)) << error;

  const ReadPng png = Read(dir / "shot.png");
  ASSERT_TRUE(png.ok);
  EXPECT_EQ(png.width, 320u);
  EXPECT_EQ(png.height, 200u);
  EXPECT_EQ(png.colour_type, PNG_COLOR_TYPE_PALETTE);
  EXPECT_EQ(png.bit_depth, 8);
  EXPECT_EQ(png.pixels, frame.pixels);
  ASSERT_EQ(png.palette.size(), 256u);
  // Rounds to the nearest value: 63 widens to 255, 0 to 0, and 32 to 129.52, so 130.
  auto widened = [](int v) { return static_cast<uint8_t>(std::lround(v * 255.0 / 63.0)); };
  for (int i = 0; i < 256; ++i) {
    EXPECT_EQ(png.palette[i].red, widened(i % 64)) << i;
    EXPECT_EQ(png.palette[i].green, widened((i + 21) % 64)) << i;
    EXPECT_EQ(png.palette[i].blue, widened(63 - i % 64)) << i;
  }
  EXPECT_EQ(png.palette[0].red, 0);
  EXPECT_EQ(png.palette[63].red, 255);
  EXPECT_EQ(dir.Files(), std::vector<std::string>{"shot.png"});  // no temporary file left
}

TEST(PngWriter, UnwritableFolderGivesOneLineNamingTheFileAndLeavesNothing) {
  TempDir dir;
  const TestFrame frame(8, 8);
  std::string error;
  const std::string path = dir / "missing/shot.png";
  EXPECT_FALSE(SaveIndexedPng(frame.View(), path, error));
  EXPECT_EQ(error, "cannot write " + path + ": the folder " + dir / "missing" + " does not exist");
  EXPECT_TRUE(dir.Files().empty());

  // Naming the folder itself as the file makes the save fail with the system's own message.
  EXPECT_FALSE(SaveIndexedPng(frame.View(), dir / "", error));  // a folder, not a file
  EXPECT_EQ(error, "cannot write " + dir / "" + ": Is a directory");
}

TEST(PngWriter, AFullDiskIsOneReasonAndNothingElseOnStandardError) {
  testsupport::SmallDisk disk(64);
  // Skipped where the small disk cannot be mounted, and the reason is printed.
  if (!disk.mounted()) GTEST_SKIP() << disk.why_not();
  disk.Leave(0);
  TestFrame frame(320, 200);
  std::string error;
  // The failure must reach the caller only through error; anything printed on standard error fails
  // the test.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(SaveIndexedPng(frame.View(), disk / "shot.png", error));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(error, "cannot write " + disk / "shot.png" + ": No space left on device");
}

}  // namespace
}  // namespace host
