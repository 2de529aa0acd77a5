#include "viewer/pages/page_loader.h"

#include "viewer/content/tables.h"

namespace viewer {

namespace {

// A page record is 14 rows of 80 two-byte cells: the titles, then the body.
constexpr uint16_t kRecordBytes = 2 * kTextColumns * (2 + kBodyRows);
constexpr uint16_t kRowBytes = 2 * kTextColumns;

void LoadTitleRow(TitleRow& title, uint16_t record, uint16_t row) {
  const uint16_t start = static_cast<uint16_t>(record + row * kRowBytes);
  for (uint16_t k = 0; k < kTextColumns; ++k) {
    title.chars[k] = PageStoreByte(static_cast<uint16_t>(start + 2 * k));
    title.attrs[k] = PageStoreByte(static_cast<uint16_t>(start + 2 * k + 1));
  }
}

}  // namespace

TitleRow TitleA;
TitleRow TitleB;
uint8_t* CharLayer;
uint8_t* AttrLayer;

void LoadPage(uint8_t page) {
  const uint16_t record = static_cast<uint16_t>((page - 1) * kRecordBytes);
  LoadTitleRow(TitleA, record, 0);
  LoadTitleRow(TitleB, record, 1);
  const uint16_t body = static_cast<uint16_t>(record + 2 * kRowBytes);
  for (uint16_t i = 0; i < kTextLayerBytes; ++i) {
    CharLayer[i] = PageStoreByte(static_cast<uint16_t>(body + 2 * i));
    AttrLayer[i] = PageStoreByte(static_cast<uint16_t>(body + 2 * i + 1));
  }
}

}  // namespace viewer
