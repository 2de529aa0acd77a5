#include "ship/page_title.h"

#include "pack/cp437.h"
#include "pack/geometry.h"

namespace ship {

namespace {

// A row's characters (even bytes of its cells) with runs of blanks made one
// space, none at either end.
std::string RowText(const uint8_t* cells) {
  std::string text;
  bool blank = false;
  for (int column = 0; column < pack::kScreenColumns; ++column) {
    const uint8_t code = cells[2 * column];
    if (code == 0 || code == ' ' || code == 0xFF) {  // 255: the no-break space
      blank = !text.empty();
      continue;
    }
    if (blank) text += ' ';
    blank = false;
    text += pack::Cp437Text(code);
  }
  return text;
}

}  // namespace

std::string PageTitle(const pack::Tables& tables, const std::string& pack_name) {
  std::string title;
  if (tables.page_store.size() >= pack::kPageRecordBytes)
    for (int row = 0; row < pack::kPageTitleRows; ++row) {
      const std::string text = RowText(&tables.page_store[row * 2 * pack::kScreenColumns]);
      if (text.empty()) continue;
      if (!title.empty()) title += " - ";
      title += text;
    }
  return title.empty() ? pack_name : title;
}

}  // namespace ship
