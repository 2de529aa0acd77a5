/*
 * Renders what the screen should show straight from the content tables into a 640x480 picture of
 * palette indices, and compares it with a grabbed frame. A cell screen is a byte table of
 * character and attribute pairs, and each character is drawn as an 8x16 glyph from the font table.
 * OpeningPicture, PaintPage and CreditsPicture build their screens from RenderCells, the logo
 * table and the page store. SameLines compares the lines it is given, and on a mismatch it calls
 * WritePng, which turns the 6-bit DAC palette into the PNG's 8-bit palette.
 */
#include "tests/viewer/reference_screen.h"

#include <png.h>

#include <cstdio>
#include <sstream>

#include "viewer/content/table_layout.h"
#include "viewer/content/tables.h"

namespace viewer_test {

// Cell (r, c) sits at byte 2*((first_row+r)*width+c), character first and attribute second; with
// width 80, row 1 and column 2 that is bytes 164 and 165. Glyph row gy of character ch is font
// byte ch*16+gy, and it lands at x0+8c, y0+16r.
void RenderCells(Picture& picture, const ByteReader& screen, int width, int first_row, int rows,
                 int x0, int y0, bool opaque) {
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < width; ++c) {
      const size_t cell = 2 * (static_cast<size_t>(first_row + r) * width + c);
      const uint8_t ch = screen(cell);
      const uint8_t attribute = screen(cell + 1);
      for (int gy = 0; gy < 16; ++gy) {
        const uint8_t bits = FontDataByte(static_cast<uint16_t>(ch * 16 + gy));
        for (int gx = 0; gx < 8; ++gx) {
          uint8_t& pixel = picture.At(x0 + 8 * c + gx, y0 + 16 * r + gy);
          // Bit 7 is the leftmost of the glyph's eight pixels, so pixel gx tests bit 7-gx.
          if ((bits >> (7 - gx)) & 1) {
            pixel = attribute;
          } else if (opaque) {
            pixel = 0;
          }
        }
      }
    }
  }
}

// The logo is 203 wide and 88 high, row-major, with its top-left at (218, 25). The 80x30
// background screen then covers all 640x480 without opaque, so the logo shows wherever the
// background has no ink.
Picture OpeningPicture() {
  Picture picture;
  for (int r = 0; r < 88; ++r) {
    for (int c = 0; c < 203; ++c) {
      picture.At(218 + c, 25 + r) = LogoImageByte(static_cast<uint16_t>(r * 203 + c));
    }
  }
  RenderCells(
      picture, [](size_t i) { return BackgroundScreenByte(static_cast<uint16_t>(i)); }, 80, 0, 30,
      0, 0, false);
  return picture;
}

// Page n's record starts at (n-1)*kPageRecordBytes, so page 1 starts at offset 0. Cell row 0 goes
// to y 128, row 1 to y 176, and rows 2-13 to y 209-400, each painted opaque so no earlier ink
// remains.
void PaintPage(Picture& picture, int page) {
  const ByteReader record = [page](size_t i) {
    return PageStoreByte(static_cast<uint16_t>((page - 1) * content::kPageRecordBytes + i));
  };
  RenderCells(picture, record, 80, 0, 1, 0, 128, true);
  RenderCells(picture, record, 80, 1, 1, 0, 176, true);
  RenderCells(picture, record, 80, 2, 12, 0, 209, true);
}

// Eight rows of 47 cells at (128, 176) on an all-zero picture.
Picture CreditsPicture() {
  Picture picture;
  RenderCells(
      picture, [](size_t i) { return CreditsScreenByte(static_cast<uint16_t>(i)); }, 47, 0, 8, 128,
      176, false);
  return picture;
}

::testing::AssertionResult SameLines(const std::vector<uint8_t>& actual, const Picture& expected,
                                     int y0, int y1, const std::string& name,
                                     const std::array<uint8_t, 768>& dac) {
  // Every differing pixel is counted, but only the first one in row order is described.
  int mismatches = 0;
  std::ostringstream first;
  for (int y = y0; y <= y1; ++y) {
    for (int x = 0; x < 640; ++x) {
      const uint8_t a = actual[static_cast<size_t>(y) * 640 + x];
      if (a == expected.At(x, y)) continue;
      // The post-increment makes only the first mismatch enter the text.
      if (mismatches++ == 0) {
        first << "(" << x << ", " << y << ") is " << static_cast<int>(a) << ", expected "
              << static_cast<int>(expected.At(x, y));
      }
    }
  }
  if (mismatches == 0) return ::testing::AssertionSuccess();
  // Files are written only when the lines differ; both files hold the whole picture, not just
  // lines y0 to y1.
  WritePng(name + "-ACTUAL.png", actual, dac);
  WritePng(name + "-EXPECTED.png", expected.pixels, dac);
  return ::testing::AssertionFailure()
         << mismatches << " pixels of lines " << y0 << "-" << y1 << " differ, first " << first.str()
         << "; see " << name << "-ACTUAL.png";
}

// If the file can't be opened, nothing is written and nothing is reported. A libpng error jumps
// back to the setjmp, which frees the structures and closes the file. pixels must hold 480 rows of
// 640 bytes.
void WritePng(const std::string& path, const std::vector<uint8_t>& pixels,
              const std::array<uint8_t, 768>& dac) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, 640, 480, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[256];
  for (int i = 0; i < 256; ++i) {
    // Each 6-bit component is scaled to 0-255 with rounding: 63 gives 16096/63 = 255, 42 gives 170
    // and 21 gives 85.
    palette[i].red = static_cast<png_byte>((dac[3 * i] * 255 + 31) / 63);
    palette[i].green = static_cast<png_byte>((dac[3 * i + 1] * 255 + 31) / 63);
    palette[i].blue = static_cast<png_byte>((dac[3 * i + 2] * 255 + 31) / 63);
  }
  png_set_PLTE(png, info, palette, 256);
  png_write_info(png, info);
  for (int y = 0; y < 480; ++y) {
    png_write_row(png, pixels.data() + static_cast<size_t>(y) * 640);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
}

}  // namespace viewer_test
