// The 80 x 25 colour text screen: see text_screen.h.
#include "machine/text_screen.h"

#include "machine/bios_data_area.h"

namespace machine {

namespace {

constexpr uint16_t kTextSegment = 0xB800;
constexpr uint8_t kAttribute = 0x07;

// Each cell is two bytes, so row 1, column 3 lies at 2 * (80 + 3) = 166.
uint16_t CellOffset(int row, int column) {
  return static_cast<uint16_t>(2 * (row * 80 + column));
}

}  // namespace

// The BIOS data area gets mode 03h, 80 columns and 24 (rows minus one) before the cells are
// blanked.
void TextScreen::Reset() {
  address_space_.SetByte(AddressSpace::Linear(bda::kSegment, bda::kVideoMode), 0x03);
  address_space_.SetWord(bda::kSegment, bda::kScreenColumns, kColumns);
  address_space_.SetByte(AddressSpace::Linear(bda::kSegment, bda::kScreenRowsMinus1), kRows - 1);
  for (int row = 0; row < kRows; ++row) BlankRow(row);
  SetCursor(0, 0);
}

// A text of exactly 80 characters wraps on its last Put, and this line feed then moves down once
// more, leaving an empty row.
void TextScreen::WriteLine(std::string_view text) {
  for (char c : text) Put(c);
  SetCursor(CursorRow(), 0);
  LineFeed();
}

std::string TextScreen::Row(int row) const {
  std::string text(kColumns, ' ');
  for (int column = 0; column < kColumns; ++column) {
    text[column] = static_cast<char>(
        address_space_.Byte(AddressSpace::Linear(kTextSegment, CellOffset(row, column))));
  }
  return text;
}

// The page 0 cursor is stored in the BIOS data area as the column byte, then the row byte.
int TextScreen::CursorColumn() const {
  return address_space_.Byte(AddressSpace::Linear(bda::kSegment, bda::kCursorPosition));
}

int TextScreen::CursorRow() const {
  return address_space_.Byte(AddressSpace::Linear(bda::kSegment, bda::kCursorPosition + 1));
}

// The word holds the character in its low byte, so the character lands at the even offset and the
// attribute after it.
void TextScreen::Put(char c) {
  address_space_.SetWord(kTextSegment, CellOffset(CursorRow(), CursorColumn()),
                         static_cast<uint16_t>(kAttribute << 8 | static_cast<uint8_t>(c)));
  if (CursorColumn() + 1 < kColumns) {
    SetCursor(CursorRow(), CursorColumn() + 1);
  } else {
    SetCursor(CursorRow(), 0);
    LineFeed();
  }
}

// On the last row the cursor stays put. Rows are copied upward in ascending order, so each source
// row is read before it is overwritten.
void TextScreen::LineFeed() {
  if (CursorRow() + 1 < kRows) {
    SetCursor(CursorRow() + 1, CursorColumn());
    return;
  }
  for (int row = 1; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      address_space_.SetWord(kTextSegment, CellOffset(row - 1, column),
                             address_space_.Word(kTextSegment, CellOffset(row, column)));
    }
  }
  BlankRow(kRows - 1);
}

void TextScreen::SetCursor(int row, int column) {
  address_space_.SetByte(AddressSpace::Linear(bda::kSegment, bda::kCursorPosition),
                         static_cast<uint8_t>(column));
  address_space_.SetByte(AddressSpace::Linear(bda::kSegment, bda::kCursorPosition + 1),
                         static_cast<uint8_t>(row));
}

void TextScreen::BlankRow(int row) {
  for (int column = 0; column < kColumns; ++column) {
    address_space_.SetWord(kTextSegment, CellOffset(row, column), kAttribute << 8 | ' ');
  }
}

}  // namespace machine
