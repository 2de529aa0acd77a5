/*
 * Turns the PC's trace, one flat JSON object per line, into Events and reads DAC writes back out
 * of them. A string under key "op" becomes the event's op, and any other string goes into text. A
 * number under "t" becomes its time, and other numbers become named fields that Get looks up.
 * DacWrites replays the 3C8h index and its advance to pair each entry with its components.
 */
#include "tests/viewer/trace_events.h"

#include <cstdlib>
#include <sstream>

namespace viewer_test {

namespace {

// Reads one flat JSON object of numbers and strings, as the PC writes them.
Event ParseLine(std::string_view line) {
  // Keys and values must be separated by a bare colon with no spaces, as the two-character skip
  // past the closing quote assumes.
  Event event;
  size_t i = 0;
  while ((i = line.find('"', i)) != std::string_view::npos) {
    const size_t key_end = line.find('"', i + 1);
    const std::string key(line.substr(i + 1, key_end - i - 1));
    i = key_end + 2;  // past the quote and the colon
    if (line[i] == '"') {
      std::string value;
      for (++i; line[i] != '"'; ++i) {
        if (line[i] == '\\') {
          ++i;
          if (line[i] == 'u') {
            value += static_cast<char>(
                std::strtol(std::string(line.substr(i + 1, 4)).c_str(), nullptr, 16));
            i += 4;
            continue;
          }
        }
        value += line[i];
      }
      ++i;
      if (key == "op") {
        event.op = value;
      } else {
        // A later string under a key other than op replaces an earlier one in text.
        event.text = value;
      }
    } else {
      // A number runs to the next comma or closing brace and is read in base 10.
      const size_t value_end = line.find_first_of(",}", i);
      const int64_t value =
          std::strtoll(std::string(line.substr(i, value_end - i)).c_str(), nullptr, 10);
      if (key == "t") {
        event.t = static_cast<uint64_t>(value);
      } else {
        event.fields.emplace_back(key, value);
      }
      i = value_end;
    }
  }
  return event;
}

}  // namespace

// The first field of that name wins; a field that really holds -1 reads the same as a missing one.
int64_t Event::Get(std::string_view name) const {
  for (const auto& [key, value] : fields) {
    if (key == name) return value;
  }
  return -1;
}

Events ParseTrace(const std::string& json_lines) {
  Events events;
  std::istringstream in(json_lines);
  std::string line;
  while (std::getline(in, line)) {
    // Blank lines, such as a trailing newline, produce no event.
    if (!line.empty()) events.push_back(ParseLine(line));
  }
  return events;
}

// The position at is left out, so expected values built with 0 there compare equal to decoded
// writes.
bool DacWrite::operator==(const DacWrite& other) const {
  return index == other.index && rgb[0] == other.rgb[0] && rgb[1] == other.rgb[1] &&
         rgb[2] == other.rgb[2];
}

// A write to 3C8h sets the index and drops any partial entry. Every third write to 3C9h completes
// an entry and advances the index, which wraps from 255 to 0 in uint8_t. For example, 3C8h=16 then
// six 3C9h writes gives entries 16 and 17, and an entry left incomplete at end is not returned.
std::vector<DacWrite> DacWrites(const Events& events, size_t begin, size_t end) {
  std::vector<DacWrite> writes;
  uint8_t index = 0;
  int component = 0;
  uint8_t rgb[3] = {};
  for (size_t i = begin; i < events.size() && i < end; ++i) {
    const Event& e = events[i];
    if (e.IsOut(0x3C8)) {
      index = static_cast<uint8_t>(e.Get("value"));
      component = 0;
    } else if (e.IsOut(0x3C9)) {
      rgb[component++] = static_cast<uint8_t>(e.Get("value"));
      if (component == 3) {
        writes.push_back({i, index, {rgb[0], rgb[1], rgb[2]}});
        ++index;
        component = 0;
      }
    }
  }
  return writes;
}

}  // namespace viewer_test
