// One broken rule of a pack, at a place in one of its files.
#pragma once

#include <string>

namespace pack {

struct Problem {
  std::string file;  // relative to the pack folder, e.g. "pages/03.txt"
  int line = 0;      // 1-based; 0 where no line applies (a missing file, a PNG)
  std::string message;

  // "file:line: message", or "file: message" without a line.
  std::string Describe() const {
    return line > 0 ? file + ":" + std::to_string(line) + ": " + message : file + ": " + message;
  }

  bool operator==(const Problem&) const = default;
};

}  // namespace pack
