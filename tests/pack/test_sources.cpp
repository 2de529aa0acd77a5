#include "tests/pack/test_sources.h"

#include <gtest/gtest.h>

#include <sstream>

namespace pack {

Sources ShippedSources() {
  return ReadContentSources(CONTENT_SOURCE_DIR);
}

int LineStarting(const SourceFile& file, const std::string& prefix) {
  for (const SourceLine& line : AllLines(file))
    if (line.text.starts_with(prefix)) return line.number;
  ADD_FAILURE() << file.name << " has no line starting with '" << prefix << "'";
  return 0;
}

void SetLine(SourceFile& file, int number, const std::string& text) {
  std::istringstream in(file.text);
  std::string out, line;
  for (int n = 1; std::getline(in, line); ++n) out += (n == number ? text : line) + "\n";
  file.text = out;
}

int ReplaceLine(SourceFile& file, const std::string& prefix, const std::string& text) {
  int number = LineStarting(file, prefix);
  SetLine(file, number, text);
  return number;
}

int GlyphRowLine(const SourceFile& font, int code, int row) {
  return LineStarting(font, "glyph " + std::to_string(code)) + 1 + row;
}

}  // namespace pack
