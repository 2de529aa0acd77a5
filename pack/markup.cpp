#include "pack/markup.h"

#include <cstdio>
#include <string_view>

#include "pack/cp437.h"

namespace pack {

namespace {

// Ends the parse of a row; ParseMarkup reports it.
struct MarkupError {
  std::string message;
};

struct Cursor {
  std::string_view text;
  size_t pos = 0;

  [[noreturn]] void Fail(std::string what) const { throw MarkupError{std::move(what)}; }
};

// Decodes one UTF-8 sequence at the cursor into a font code.
uint8_t TakeCharacter(Cursor& at) {
  unsigned char lead = static_cast<unsigned char>(at.text[at.pos]);
  if (lead >= 32 && lead <= 126) {
    ++at.pos;
    return lead;
  }
  if (lead < 32 || lead == 127)
    at.Fail("control character " + std::to_string(lead) + " in a row (tabs included)");
  size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length == 1 || at.pos + length > at.text.size()) at.Fail("the row is not valid UTF-8");
  uint32_t point = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    unsigned char next = static_cast<unsigned char>(at.text[at.pos + i]);
    if ((next & 0xC0) != 0x80) at.Fail("the row is not valid UTF-8");
    point = (point << 6) | (next & 0x3F);
  }
  at.pos += length;
  if (std::optional<uint8_t> code = Cp437Code(point)) return *code;
  char hex[16];
  snprintf(hex, sizeof hex, "U+%04X", point);
  at.Fail(std::string("character ") + hex + " '" +
          std::string(at.text.substr(at.pos - length, length)) + "' is not in code page 437");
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

// The row's cells as written, before padding; throws MarkupError.
std::vector<Cell> Cells(const TaggedLine& line, EntryMarkup entries) {
  Cursor at{line.markup};
  std::vector<Cell> cells;
  int attribute = line.attribute;
  int entry_page = 0;  // 0 outside a page index entry
  while (at.pos < at.text.size()) {
    if (at.text[at.pos] == '{' && at.text.compare(at.pos, 2, "{{") != 0) {
      size_t close = at.text.find('}', at.pos);
      if (close == std::string_view::npos) at.Fail("'{' without its '}'; write '{{' for a '{'");
      std::string_view tag = at.text.substr(at.pos + 1, close - at.pos - 1);
      at.pos = close + 1;
      entry_page = 0;
      int value = 0;
      if (ParseNumber(tag, value) && value <= 255) {
        attribute = value;
      } else if (entries == EntryMarkup::kAllowed && tag.starts_with("page ") &&
                 ParseNumber(tag.substr(5), value) && value >= 1 && value <= 12) {
        entry_page = value;
      } else {
        at.Fail("unknown markup '{" + std::string(tag) + "}'" +
                (entries == EntryMarkup::kAllowed ? "; use {N} (0-255) or {page P} (1-12)"
                                                  : "; use {N} with N from 0 to 255"));
      }
      continue;
    }
    uint8_t code = '{';
    if (at.text[at.pos] == '{')
      at.pos += 2;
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
  return cells;
}

}  // namespace

std::optional<CellRow> ParseMarkup(FileProblems& problems, const TaggedLine& line, int width,
                                   EntryMarkup entries) {
  CellRow row{problems.file(), line.number, {}};
  try {
    row.cells = Cells(line, entries);
  } catch (const MarkupError& error) {
    problems.Add(line.number, error.message);
    return std::nullopt;
  }
  if (static_cast<int>(row.cells.size()) > width) {
    problems.Add(line.number, "the row is " + std::to_string(row.cells.size()) +
                                  " cells long; at most " + std::to_string(width) + " fit");
    return std::nullopt;
  }
  row.cells.resize(width, kBlankCell);
  return row;
}

}  // namespace pack
