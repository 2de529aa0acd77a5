/*
 * Reads a file's content lines through LineReader, which keeps the next content line ready so that
 * Peek can show it. TaggedLines then parses the first of those lines into the tagged rows of a
 * screen source.
 */
#include "pack/source_lines.h"

namespace pack {

LineReader::LineReader(const SourceFile& file) : rest_(file.text) {
  if (rest_.starts_with("\xEF\xBB\xBF")) rest_.remove_prefix(3);  // a UTF-8 mark some editors add
  Advance();
}

std::optional<SourceLine> LineReader::Next() {
  std::optional<SourceLine> line = next_;
  if (line) Advance();
  return line;
}

void LineReader::Advance() {
  next_.reset();
  while (!next_ && !finished_) {
    size_t end = rest_.find('\n');
    std::string_view text = rest_.substr(0, end);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    // Every physical line is counted, skipped ones too, so the numbers match an editor's.
    ++number_;
    if (end == std::string_view::npos)
      finished_ = true;
    else
      rest_.remove_prefix(end + 1);
    if (!text.empty() && text.front() != ';') next_ = SourceLine{number_, text};
    if (rest_.empty()) finished_ = true;
  }
}

TaggedRows TaggedLines(const SourceFile& file, FileProblems& problems, size_t keep) {
  TaggedRows rows;
  LineReader reader(file);
  while (std::optional<SourceLine> line = reader.Next()) {
    // Lines past keep are only counted, which lets RowsInLayout report the real row total.
    if (rows.count++ >= keep) continue;
    std::string_view text = line->text;
    size_t bar = text.find('|');
    size_t pos = 1;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    size_t digits = pos;
    int attribute = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - digits < 3)
      attribute = attribute * 10 + (text[pos++] - '0');
    bool letter = (text[0] >= 'A' && text[0] <= 'Z');
    // 'B 15|text' passes: spaces are skipped to index 2, and the digits 15 end at index 4, where
    // the bar is. At most 3 digits are read, so 'B 1234|' fails because pos stops short of the
    // bar.
    if (!letter || pos == digits || pos != bar || attribute > 255) {
      problems.Add({line->number, 1},
                   "a row starts with its tag letter, its colour and '|', as in 'B 15|text'");
      rows.lines.push_back({line->number, 0, 0, {}});
      continue;
    }
    // The tag is ASCII: a character a byte.
    rows.lines.push_back(
        {line->number, text[0], attribute, text.substr(bar + 1), static_cast<int>(bar) + 2});
  }
  return rows;
}

}  // namespace pack
