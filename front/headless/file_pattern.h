// File names of a numbered series, "shot-%04d.png": exactly one %d, with an
// optional zero flag and width (%d, %4d, %04d); "%%" stands for a percent
// sign. Formatted here rather than by printf, so a pattern can never make
// printf read arguments that are not there.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace headless {

class FilePattern {
 public:
  // The pattern, or nullopt with a one-line reason.
  static std::optional<FilePattern> Parse(std::string_view pattern, std::string& error);

  std::string Format(unsigned index) const;

 private:
  std::string before_, after_;  // literal text around the number
  unsigned width_ = 0;
  bool zero_pad_ = false;
};

}  // namespace headless
