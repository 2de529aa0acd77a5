#include "pack/preview.h"

#include <algorithm>

#include "pack/dac_colour.h"

namespace pack {

namespace {

// The sixteen standard colours of a VGA BIOS's 256-colour mode, as DAC levels.
constexpr uint8_t kStandardColours[16][3] = {
    {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},
    {42, 21, 0},  {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
    {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};

// A cell screen: `cells` (code, attribute pairs) `columns` wide, drawn with
// ink pixels only, as DrawGlyph does.
void DrawCells(IndexedImage& image, std::span<const uint8_t> font, const uint8_t* cells,
               int columns, int rows, int x0, int y0) {
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      const uint8_t* cell = &cells[2 * (row * columns + column)];
      for (int r = 0; r < kGlyphRows; ++r)
        for (int k = 0; k < 8; ++k)
          if (font[cell[0] * kGlyphRows + r] & (0x80 >> k))
            image.pixels[(y0 + 16 * row + r) * kScreenWidth + x0 + 8 * column + k] = cell[1];
    }
}

}  // namespace

IndexedImage RenderPreview(const Tables& tables, int page, bool credits) {
  IndexedImage image{
      kScreenWidth, kScreenHeight, std::vector<uint8_t>(kScreenWidth * kScreenHeight, 0), {}};
  for (int i = 0; i < 256; ++i) {
    const uint8_t* dac = i < 16 ? kStandardColours[i] : &tables.logo_palette[3 * i];
    image.palette.push_back({DacTo8Bit(dac[0]), DacTo8Bit(dac[1]), DacTo8Bit(dac[2])});
  }
  if (credits) {
    DrawCells(image, tables.font, tables.credits.data(), kCreditsColumns, kCreditsRows,
              kCreditsLeft, kCreditsTop);
    return image;
  }
  for (int y = 0; y < kLogoHeight; ++y)
    for (int x = 0; x < kLogoWidth; ++x)
      image.pixels[(kLogoTop + y) * kScreenWidth + kLogoLeft + x] = tables.logo[y * kLogoWidth + x];
  std::vector<uint8_t> screen = tables.background;
  const uint8_t* record = page > 0 ? &tables.page_store[(page - 1) * kPageRecordBytes] : nullptr;
  constexpr size_t kRowBytes = 2 * kScreenColumns;
  if (record) {
    std::copy_n(record, kRowBytes, &screen[kFirstTitleRow * kRowBytes]);
    std::copy_n(record + kRowBytes, kRowBytes, &screen[kSecondTitleRow * kRowBytes]);
  }
  if (record && page == 1) {
    // The opening shows page 1 in the background's own body rows.
    std::copy_n(record + kPageTitleRows * kRowBytes, kPageBodyRows * kRowBytes,
                &screen[kFirstBodyRow * kRowBytes]);
  }
  DrawCells(image, tables.font, screen.data(), kScreenColumns, kBackgroundRows, 0, 0);
  if (record && page > 1) {
    // Any other page is reached by a change, whose wipe paints its body a line
    // lower over colour 0.
    std::fill_n(&image.pixels[kChangedBodyTop * kScreenWidth],
                kPageBodyRows * kGlyphRows * kScreenWidth, 0);
    DrawCells(image, tables.font, record + kPageTitleRows * kRowBytes, kScreenColumns,
              kPageBodyRows, 0, kChangedBodyTop);
  }
  return image;
}

}  // namespace pack
