/*
 * Parses a numbered file-name pattern into the literal text before and after its single %d field,
 * plus that field's width and zero flag. Format then renders an index by padding its decimal
 * digits to that width.
 */
#include "front/headless/file_pattern.h"

namespace headless {

std::optional<FilePattern> FilePattern::Parse(std::string_view pattern, std::string& error) {
  auto bad = [&] {
    error = "bad file pattern \"" + std::string(pattern) +
            "\": it takes exactly one %d, %Nd or %0Nd for the index (%% for a percent sign)";
    return std::nullopt;
  };
  FilePattern parsed;
  bool have_number = false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    // Literal text goes to before_ until the number field has been read, then to after_.
    std::string& text = have_number ? parsed.after_ : parsed.before_;
    if (pattern[i] != '%') {
      text += pattern[i];
      continue;
    }
    // "%%" is tested before a field is parsed, so it always yields one literal percent sign.
    if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
      text += '%';
      ++i;
      continue;
    }
    size_t at = i + 1;
    const bool zero_pad = at < pattern.size() && pattern[at] == '0';
    if (zero_pad) ++at;
    unsigned width = 0;
    // The width stops growing once it reaches 100, so long digit runs cannot overflow; "%123d"
    // ends with width 123, and "%1000d" stops at the fourth digit, not a 'd'; both are refused
    // below.
    while (at < pattern.size() && pattern[at] >= '0' && pattern[at] <= '9' && width < 100) {
      width = width * 10 + static_cast<unsigned>(pattern[at] - '0');
      ++at;
    }
    // Refused are a second field, a '%' at the very end, a field not closed by 'd', and a width of
    // 100 or more.
    if (have_number || at >= pattern.size() || pattern[at] != 'd' || width >= 100) return bad();
    have_number = true;
    parsed.zero_pad_ = zero_pad;
    parsed.width_ = width;
    i = at;
  }
  if (!have_number) return bad();
  return parsed;
}

std::string FilePattern::Format(unsigned index) const {
  std::string number = std::to_string(index);
  // With width 4 and zero padding, index 7 gives "0007"; an index with more digits than the width
  // is kept whole.
  if (number.size() < width_) number.insert(0, width_ - number.size(), zero_pad_ ? '0' : ' ');
  return before_ + number + after_;
}

}  // namespace headless
