#include "front/headless/mode_list.h"

#include <charconv>

namespace headless {
namespace {

// Reads a number of type T from the front of text up to stop (or the end),
// all of text's characters up to there being digits of base.
template <typename T>
bool ReadNumber(std::string_view& text, char stop, int base, T& value) {
  const size_t end = stop == '\0' ? text.size() : text.find(stop);
  if (end == std::string_view::npos) return false;
  const auto [at, ec] = std::from_chars(text.data(), text.data() + end, value, base);
  if (ec != std::errc() || at != text.data() + end) return false;
  text.remove_prefix(end == text.size() ? end : end + 1);
  return true;
}

std::optional<machine::VideoMode> ParseMode(std::string_view entry) {
  machine::VideoMode mode{};
  const bool read = entry.find(':') <= 4 && ReadNumber(entry, ':', 16, mode.number) &&
                    ReadNumber(entry, 'x', 10, mode.width) &&
                    ReadNumber(entry, 'x', 10, mode.height) &&
                    ReadNumber(entry, '\0', 10, mode.bits_per_pixel);
  // FFFFh ends the list the adapter reports, so it cannot be a mode.
  if (!read || mode.number == 0xFFFF || mode.width == 0 || mode.height == 0 ||
      mode.bits_per_pixel == 0 || mode.bits_per_pixel > 32) {
    return std::nullopt;
  }
  return mode;
}

}  // namespace

std::optional<std::vector<machine::VideoMode>> ParseModeList(std::string_view text,
                                                             std::string& error) {
  std::vector<machine::VideoMode> modes;
  if (text.empty()) return modes;
  for (size_t start = 0;;) {
    const size_t comma = text.find(',', start);
    const std::string_view entry = text.substr(start, comma - start);
    const std::optional<machine::VideoMode> mode = ParseMode(entry);
    if (!mode) {
      error = "bad mode \"" + std::string(entry) +
              "\": modes are written HHHH:WIDTHxHEIGHTxBITS (hex mode number below FFFF, "
              "e.g. 0101:640x480x8), separated by commas";
      return std::nullopt;
    }
    modes.push_back(*mode);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return modes;
}

}  // namespace headless
