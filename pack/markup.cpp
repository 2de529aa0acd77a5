#include "pack/markup.h"

#include <cstdio>
#include <string_view>

#include "pack/cp437.h"
#include "pack/shown_text.h"
#include "pack/utf8.h"

namespace pack {

namespace {

// Ends the parse of a row at a column; ParseMarkup reports it.
struct MarkupError {
  int column;
  std::string message;
};

// A place in the row's markup, and its column in the source line.
struct Cursor {
  std::string_view text;
  int column;
  size_t pos = 0;

  // Moves past `bytes` bytes, counting the characters they hold (every byte
  // but UTF-8's continuation bytes starts one).
  void Skip(size_t bytes) {
    for (size_t end = pos + bytes; pos < end; ++pos)
      if ((static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80) ++column;
  }

  [[noreturn]] void Fail(std::string what) const { throw MarkupError{column, std::move(what)}; }
};

// The code point of the UTF-8 sequence at the cursor, which it moves past.
uint32_t TakeCodePoint(Cursor& at) {
  const Utf8Sequence sequence = DecodeUtf8(at.text, at.pos);
  if (!sequence.valid) {
    std::string bytes;
    char hex[4];
    for (size_t i = 0; i < sequence.length; ++i) {
      snprintf(hex, sizeof hex, "%02X", static_cast<unsigned char>(at.text[at.pos + i]));
      bytes += (i == 0 ? "" : " ") + std::string(hex);
    }
    at.Fail((sequence.length == 1 ? "byte " + bytes + " is" : "bytes " + bytes + " are") +
            " not valid UTF-8; rows are UTF-8 text");
  }
  at.Skip(sequence.length);
  return sequence.point;
}

// The font code of the character at the cursor, which it moves past: the
// character is decoded first, then looked up.
uint8_t TakeCharacter(Cursor& at) {
  const Cursor start = at;
  const uint32_t point = TakeCodePoint(at);
  if (point >= 32 && point <= 126) return static_cast<uint8_t>(point);
  if (point == '\t') start.Fail("a tab; rows are written with spaces, a cell each");
  char hex[16];
  snprintf(hex, sizeof hex, "U+%04X", point);
  if (point < 32 || (point >= 127 && point < 160))
    start.Fail(std::string("control character ") + hex + "; rows hold no control characters");
  if (std::optional<uint8_t> code = Cp437Code(point)) return *code;
  start.Fail("'" + std::string(start.text.substr(start.pos, at.pos - start.pos)) + "' (" + hex +
             ") is not in code page 437");
}

bool ParseNumber(std::string_view digits, int& value) {
  if (digits.empty() || digits.size() > 3) return false;
  value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

// The row's cells as written into `row`, before padding; gives the column
// one past the line's end. Throws MarkupError.
int Cells(const TaggedLine& line, EntryMarkup entries, CellRow& row) {
  Cursor at{line.markup, line.column};
  std::vector<Cell>& cells = row.cells;
  int attribute = line.attribute;
  int entry_page = 0;  // 0 outside a page index entry
  while (at.pos < at.text.size()) {
    row.columns.push_back(at.column);
    if (at.text[at.pos] == '{' && at.text.compare(at.pos, 2, "{{") != 0) {
      size_t close = at.text.find('}', at.pos);
      if (close == std::string_view::npos) at.Fail("'{' without its '}'; write '{{' for a '{'");
      std::string_view tag = at.text.substr(at.pos + 1, close - at.pos - 1);
      const Cursor open = at;
      at.Skip(close + 1 - at.pos);
      row.columns.pop_back();  // a tag makes no cell
      entry_page = 0;
      int value = 0;
      if (ParseNumber(tag, value) && value <= 255) {
        attribute = value;
      } else if (entries == EntryMarkup::kAllowed && tag.starts_with("page ") &&
                 ParseNumber(tag.substr(5), value) && value >= 1 && value <= 12) {
        entry_page = value;
        row.entries.push_back({value, open.column});
      } else {
        open.Fail("unknown markup '{" + Excerpt(tag) + "}'" +
                  (entries == EntryMarkup::kAllowed ? "; use {N} (0-255) or {page P} (1-12)"
                                                    : "; use {N} with N from 0 to 255"));
      }
      continue;
    }
    uint8_t code = '{';
    if (at.text[at.pos] == '{')
      at.Skip(2);
    else
      code = TakeCharacter(at);
    if (code == ' ') {
      cells.push_back(kBlankCell);
    } else if (entry_page != 0) {
      bool accent = code >= 'A' && code <= 'Z';
      cells.push_back({code, static_cast<uint8_t>(2 * entry_page + 198 + (accent ? 1 : 0))});
    } else {
      cells.push_back({code, static_cast<uint8_t>(attribute)});
    }
  }
  return at.column;
}

}  // namespace

CellRow BlankRow(int width) {
  return {0, std::vector<Cell>(width, kBlankCell), std::vector<int>(width, 0), {}};
}

std::optional<CellRow> ParseMarkup(FileProblems& problems, const TaggedLine& line, int width,
                                   EntryMarkup entries) {
  CellRow row{line.number, {}, {}, {}};
  int end = 0;
  try {
    end = Cells(line, entries, row);
  } catch (const MarkupError& error) {
    problems.Add({line.number, error.column}, error.message);
    return std::nullopt;
  }
  if (static_cast<int>(row.cells.size()) > width) {
    problems.Add({line.number, row.columns[width]},
                 "the row is " + std::to_string(row.cells.size()) + " cells long; at most " +
                     std::to_string(width) + " fit");
    return std::nullopt;
  }
  row.cells.resize(width, kBlankCell);
  row.columns.resize(width, end);
  return row;
}

}  // namespace pack
