/*
 * Turns a --keys text into a timed key list by splitting it on whitespace. A "wait:" token moves a
 * running time on, counted in microseconds. Every other token becomes a keystroke stamped with
 * that time. Token lookup tries "\s", then a single character, then a key name, in that order.
 */
#include "front/headless/key_script.h"

#include <charconv>
#include <limits>

#include "host/keys/keys.h"

namespace headless {
namespace {

constexpr std::string_view kWait = "wait:";

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::optional<machine::Keystroke> KeyForToken(std::string_view token) {
  // The token is the two characters backslash and s, not a whitespace character.
  if (token == "\\s") return host::KeyForCharacter(' ');
  if (token.size() == 1) return host::KeyForCharacter(token[0]);
  return host::KeyByName(token);
}

// Milliseconds of "wait:MS": decimal digits only, at most 32 bits.
std::optional<uint32_t> WaitMs(std::string_view digits) {
  uint32_t ms = 0;
  const char* end = digits.data() + digits.size();
  // from_chars takes no sign or spaces, and it reports values above 32 bits as out of range;
  // "wait:" with no digits is refused as well.
  const auto [at, ec] = std::from_chars(digits.data(), end, ms);
  if (ec != std::errc() || at != end) return std::nullopt;
  return ms;
}

}  // namespace

std::optional<KeyScript> ParseKeyScript(std::string_view text, std::string& error) {
  KeyScript script;
  size_t pos = 0;
  while (true) {
    while (pos < text.size() && IsSpace(text[pos])) ++pos;
    // Text that is empty or only whitespace gives an empty script with end_us 0.
    if (pos == text.size()) return script;
    size_t end = pos;
    while (end < text.size() && !IsSpace(text[end])) ++end;
    const std::string_view token = text.substr(pos, end - pos);
    pos = end;

    if (token.starts_with(kWait)) {
      const std::optional<uint32_t> ms = WaitMs(token.substr(kWait.size()));
      if (!ms) {
        error = "bad wait \"" + std::string(token) + "\": wait:MS takes milliseconds 0 to " +
                std::to_string(std::numeric_limits<uint32_t>::max());
        return std::nullopt;
      }
      // The product is taken in 64 bits, so even 4294967295 ms (about 4.29e12 µs) cannot overflow
      // the multiplication.
      script.end_us += uint64_t{*ms} * 1000;
      continue;
    }
    const std::optional<machine::Keystroke> key = KeyForToken(token);
    if (!key) {
      error = "unknown key \"" + std::string(token) + "\" (keys: " + std::string(host::KeyNames()) +
              ", one printable character, \\s for a space)";
      return std::nullopt;
    }
    // Keys with no wait between them share the same time, in script order.
    script.keys.push_back({script.end_us, *key});
  }
}

}  // namespace headless
