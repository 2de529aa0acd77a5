// The colour text screen of video mode 03h: 80 x 25 cells (character byte,
// attribute byte) at B800:0000, the cursor of page 0 in the BIOS data area.
// Console output writes at the cursor in light grey on black (attribute 07h),
// wraps at the right edge and scrolls the screen up at the bottom, like the
// BIOS teletype output.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "machine/address_space.h"

namespace machine {

class TextScreen {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  explicit TextScreen(AddressSpace& address_space) : address_space_(address_space) {}

  // Sets mode 03h: blank screen, cursor at the top left.
  void Reset();
  // Writes text at the cursor, then CR LF.
  void WriteLine(std::string_view text);

  std::string Row(int row) const;
  int CursorRow() const;
  int CursorColumn() const;

 private:
  void Put(char c);
  void LineFeed();
  void SetCursor(int row, int column);
  void BlankRow(int row);

  AddressSpace& address_space_;
};

}  // namespace machine
