/*
 * Renders an indexed 640 x 480 picture of one screen. The palette is the sixteen standard colours
 * followed by the logo palette's entries. The image shows either the credits cells alone, or the
 * logo plus the background cell screen with an optional page copied over it. Glyphs are drawn ink
 * only onto a zeroed image.
 */
#include "tools/contentc/preview.h"

#include <algorithm>

#include "tools/contentc/dac_level.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// The sixteen standard colours of a VGA BIOS's 256-colour mode, as DAC levels.
constexpr uint8_t kStandardColours[16][3] = {
    {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},
    {42, 21, 0},  {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
    {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};

// A cell screen: `cells` (code, attribute pairs) `columns` wide, drawn with
// ink pixels only, as DrawGlyph does.
void DrawCells(IndexedImage& image, const Font& font, const uint8_t* cells, int columns, int rows,
               int x0, int y0) {
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      // Each cell is two bytes, so cell (row, column) starts at byte 2 * (row * columns + column).
      const uint8_t* cell = &cells[2 * (row * columns + column)];
      for (int r = 0; r < kGlyphRows; ++r)
        for (int k = 0; k < 8; ++k)
          if (font[cell[0] * kGlyphRows + r] & (0x80 >> k))
            image.pixels[(y0 + 16 * row + r) * kWidth + x0 + 8 * column + k] = cell[1];
    }
}

}  // namespace

IndexedImage RenderPreview(const ContentTables& tables, int page, bool credits) {
  IndexedImage image{kWidth, kHeight, std::vector<uint8_t>(kWidth * kHeight, 0), {}};
  for (int i = 0; i < 256; ++i) {
    // Entries below 16 take the standard colours, whatever the logo palette holds there.
    const uint8_t* dac = i < 16 ? kStandardColours[i] : &tables.logoPalette[3 * i];
    image.palette.push_back({DacToByte(dac[0]), DacToByte(dac[1]), DacToByte(dac[2])});
  }
  if (credits) {
    DrawCells(image, tables.font, tables.credits.data(), kCreditsColumns, kCreditsRows, 128, 176);
    return image;
  }
  for (int y = 0; y < kLogoHeight; ++y)
    for (int x = 0; x < kLogoWidth; ++x)
      image.pixels[(25 + y) * kWidth + 218 + x] = tables.logo[y * kLogoWidth + x];
  std::vector<uint8_t> screen = tables.background;
  if (page > 0) {
    const uint8_t* record = &tables.pageStore[(page - 1) * kPageRecordBytes];
    constexpr size_t kRowBytes = 2 * kScreenColumns;
    // The page's two title rows go to background rows 8 and 11 and its twelve body rows to rows 13
    // to 24, where CompileContent put page 1's rows.
    std::copy_n(record, kRowBytes, &screen[8 * kRowBytes]);
    std::copy_n(record + kRowBytes, kRowBytes, &screen[11 * kRowBytes]);
    std::copy_n(record + 2 * kRowBytes, 12 * kRowBytes, &screen[13 * kRowBytes]);
  }
  DrawCells(image, tables.font, screen.data(), kScreenColumns, kBackgroundRows, 0, 0);
  return image;
}
