// Splitting a text source into the lines that carry content, each with its
// line number for messages, and the tagged line form of the screen sources:
//
//   B 15|text with {14}inline colour changes
//
// a tag letter naming the row's role, the row's starting attribute, '|', and
// the row's markup. Empty lines and lines starting with ';' are skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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
  char tag;
  int attribute;
  std::string_view markup;
};

// Every line of the file with its number (1-based), without line ends.
std::vector<SourceLine> AllLines(const SourceFile& file);

// The lines that are neither empty nor comments.
std::vector<SourceLine> ContentLines(const SourceFile& file);

// Parses "T 7|..." forms; throws ContentError naming the line otherwise.
std::vector<TaggedLine> TaggedLines(const SourceFile& file);

}  // namespace pack
