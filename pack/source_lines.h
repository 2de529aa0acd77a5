// Splitting a text source into the lines that carry content, each with its
// line number for messages, and the tagged line form of the screen sources:
//
//   B 15|text with {14}inline colour changes
//
// a tag letter naming the row's role, the row's starting attribute, '|', and
// the row's markup. Empty lines and lines starting with ';' are skipped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pack/problem_list.h"

namespace pack {

struct SourceFile {
  std::string name;  // as shown in messages, e.g. "pages/03.txt"
  std::string text;
};

struct SourceLine {
  int number;
  std::string_view text;
};

struct TaggedLine {
  int number;
  char tag;  // 0 where the line does not have the tagged form
  int attribute;
  std::string_view markup;
  int column = 1;  // where the markup begins in the line (see Problem)
};

// The lines of a file that are neither empty nor comments, one at a time, so
// that a file of a million lines costs no more memory than the file.
class LineReader {
 public:
  explicit LineReader(const SourceFile& file);

  // The next such line without taking it; nullopt at the end.
  const std::optional<SourceLine>& Peek() const { return next_; }
  std::optional<SourceLine> Next();

 private:
  void Advance();

  std::string_view rest_;
  std::optional<SourceLine> next_;
  int number_ = 0;
  bool finished_ = false;
};

// The first `keep` content lines in the "T 7|..." form, and how many content
// lines there are in all. A kept line without that form is a problem; it
// stays, with tag 0, so that the rows after it keep their places.
struct TaggedRows {
  std::vector<TaggedLine> lines;
  size_t count = 0;
};
TaggedRows TaggedLines(const SourceFile& file, FileProblems& problems, size_t keep);

}  // namespace pack
