#include "pack/source_lines.h"

#include "pack/content_error.h"

namespace pack {

std::vector<SourceLine> AllLines(const SourceFile& file) {
  std::vector<SourceLine> lines;
  std::string_view rest = file.text;
  if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);  // a UTF-8 mark some editors add
  int number = 1;
  while (!rest.empty()) {
    size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back({number++, line});
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<SourceLine> ContentLines(const SourceFile& file) {
  std::vector<SourceLine> lines;
  for (const SourceLine& line : AllLines(file))
    if (!line.text.empty() && line.text.front() != ';') lines.push_back(line);
  return lines;
}

std::vector<TaggedLine> TaggedLines(const SourceFile& file) {
  std::vector<TaggedLine> tagged;
  for (const SourceLine& line : ContentLines(file)) {
    std::string_view text = line.text;
    size_t bar = text.find('|');
    size_t pos = 1;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    size_t digits = pos;
    int attribute = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - digits < 3)
      attribute = attribute * 10 + (text[pos++] - '0');
    bool letter = (text[0] >= 'A' && text[0] <= 'Z');
    if (!letter || pos == digits || pos != bar || attribute > 255)
      throw ContentError(file.name, line.number,
                         "a row starts with its tag letter, its colour and '|', as in 'B 15|text'");
    tagged.push_back({line.number, text[0], attribute, text.substr(bar + 1)});
  }
  return tagged;
}

}  // namespace pack
