#include "viewer/pages/page_loader.h"

#include "viewer/content/table_layout.h"
#include "viewer/content/tables.h"

namespace viewer {

namespace {

// A page record is its two title rows, then its body rows.
constexpr uint16_t kRecordBytes = content::kPageRecordBytes;
constexpr uint16_t kRowBytes = content::kCellBytes * kTextColumns;

// The cells of one row of a record, split into characters and attributes.
void LoadRow(uint16_t record, uint16_t row, uint8_t* chars, uint8_t* attrs) {
  uint8_t cells[kRowBytes];
  PageStoreBytes(static_cast<uint16_t>(record + row * kRowBytes), cells, kRowBytes);
  for (uint16_t k = 0; k < kTextColumns; ++k) {
    chars[k] = cells[2 * k];
    attrs[k] = cells[2 * k + 1];
  }
}

}  // namespace

TitleRow TitleA;
TitleRow TitleB;
uint8_t* CharLayer;
uint8_t* AttrLayer;

void LoadPage(uint8_t page) {
  const uint16_t record = static_cast<uint16_t>((page - 1) * kRecordBytes);
  LoadRow(record, 0, TitleA.chars, TitleA.attrs);
  LoadRow(record, 1, TitleB.chars, TitleB.attrs);
  for (uint16_t row = 0; row < kBodyRows; ++row) {
    const uint16_t first = static_cast<uint16_t>(row * kTextColumns);
    LoadRow(record, static_cast<uint16_t>(2 + row), CharLayer + first, AttrLayer + first);
  }
}

}  // namespace viewer
