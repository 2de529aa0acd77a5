/*
 * Loads the shipped sources from CONTENT_SOURCE_DIR into a Sources value and provides line-level
 * helpers for tests. Tests call ShippedSources, break a line with ReplaceLine or SetLine, and run
 * Compile to get CompileContent's problems sorted. AllLines and SetLine both split on '\n', so a
 * number found by LineStarting names the same line SetLine replaces.
 */
#include "tests/pack/test_sources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace pack {

namespace {

std::string FileBytes(const std::string& name) {
  std::ifstream in(std::string(CONTENT_SOURCE_DIR) + "/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

std::vector<SourceLine> AllLines(const SourceFile& file) {
  std::vector<SourceLine> lines;
  std::string_view rest = file.text;
  if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
  int number = 1;
  while (!rest.empty()) {
    size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // A '\r' before the '\n' is dropped, so CRLF files give the same text as LF files.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back({number++, line});
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  // The lines are views into file.text and stay valid only while that text is alive and unchanged.
  return lines;
}

std::vector<SourceLine> ContentLines(const SourceFile& file) {
  std::vector<SourceLine> lines;
  LineReader reader(file);
  while (std::optional<SourceLine> line = reader.Next()) lines.push_back(*line);
  return lines;
}

Sources ShippedSources() {
  Sources sources;
  sources.font = SourceFile{kFontName, FileBytes(kFontName)};
  for (int page = 1; page <= kPageCount; ++page)
    sources.pages.push_back(SourceFile{PageName(page), FileBytes(PageName(page))});
  sources.background = SourceFile{kBackgroundName, FileBytes(kBackgroundName)};
  sources.credits = SourceFile{kCreditsName, FileBytes(kCreditsName)};
  ProblemList problems;
  problems.Run(kLogoName, [&](FileProblems& file) {
    // The logo is decoded at the pack's logo size, and any problem in the shipped file fails the
    // calling test.
    sources.logo = DecodeIndexedPng(FileBytes(kLogoName), kLogoWidth, kLogoHeight, file);
  });
  EXPECT_TRUE(problems.empty());
  return sources;
}

int LineStarting(const SourceFile& file, const std::string& prefix) {
  for (const SourceLine& line : AllLines(file))
    if (line.text.starts_with(prefix)) return line.number;
  // A missing prefix records a non-fatal failure and returns 0, which SetLine then ignores.
  ADD_FAILURE() << file.name << " has no line starting with '" << prefix << "'";
  return 0;
}

void SetLine(SourceFile& file, int number, const std::string& text) {
  std::istringstream in(file.text);
  std::string out, line;
  for (int n = 1; std::getline(in, line); ++n) out += (n == number ? text : line) + "\n";
  // Every line, including the last, is written back with "\n".
  file.text = out;
}

int ReplaceLine(SourceFile& file, const std::string& prefix, const std::string& text) {
  int number = LineStarting(file, prefix);
  SetLine(file, number, text);
  return number;
}

int GlyphRowLine(const SourceFile& font, int code, int row) {
  // The rows are the sixteen lines right after the glyph's header. No blank line is skipped, so
  // only rows 0 to 15 map correctly.
  return LineStarting(font, "glyph " + std::to_string(code)) + 1 + row;
}

std::vector<Problem> Compile(const Sources& sources) {
  ProblemList problems;
  CompileContent(sources, problems);
  return problems.Sorted();
}

}  // namespace pack
