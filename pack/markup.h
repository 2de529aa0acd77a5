// The markup of one screen row. Text is taken cell by cell; '{N}' switches the
// ink attribute to N (0-255), '{{' writes a literal '{'. In page index rows,
// '{page P}' starts page P's index entry: its capital letters take the accent
// attribute 2P+199, its other ink 2P+198, until the next '{...}'.
//
// Characters are those of code page 437 in their Unicode forms (pack/cp437.h),
// each taking its code; control characters are refused.
// A space is a blank cell; blank cells, and the cells that pad a row to its
// width, hold a space with attribute 15.
#pragma once

#include <stdint.h>

#include <optional>
#include <string>
#include <vector>

#include "pack/problem_list.h"
#include "pack/source_lines.h"

namespace pack {

struct Cell {
  uint8_t code;
  uint8_t attribute;
  bool operator==(const Cell&) const = default;
};

constexpr Cell kBlankCell{32, 15};

// One row of a cell screen and where its source stands, for messages.
struct CellRow {
  int line;
  std::vector<Cell> cells;
  // For each cell, the column of the character that made it (see Problem);
  // one past the line's end for the cells that pad the row.
  std::vector<int> columns;
  // The page index entries the row starts ('{page P}'), where they are.
  struct Entry {
    int page;
    int column;
  };
  std::vector<Entry> entries;
};

// A row of blank cells, standing for one that could not be read: it has no
// place in a source.
CellRow BlankRow(int width);

enum class EntryMarkup { kRefused, kAllowed };

// Parses the line into exactly `width` cells (padding with blank cells), or
// reports what is wrong with it.
std::optional<CellRow> ParseMarkup(FileProblems& problems, const TaggedLine& line, int width,
                                   EntryMarkup entries);

}  // namespace pack
