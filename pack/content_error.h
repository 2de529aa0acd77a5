// The one error contentc reports: a broken rule at a place in a source.
#pragma once

#include <stdexcept>
#include <string>

namespace pack {

struct ContentError : std::runtime_error {
  // line 0 means the whole file (a PNG, or a missing file).
  ContentError(std::string file, int line, const std::string& what)
      : std::runtime_error(what), file(std::move(file)), line(line) {}

  // "file:line: what is wrong", or "file: what is wrong" without a line.
  std::string Describe() const {
    return line > 0 ? file + ":" + std::to_string(line) + ": " + what() : file + ": " + what();
  }

  std::string file;
  int line;
};

}  // namespace pack
