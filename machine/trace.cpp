// The trace's JSON lines: see trace.h.
#include "machine/trace.h"

#include <charconv>
#include <cstdio>
#include <ostream>
#include <string>

namespace machine {

std::string JsonEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto byte = static_cast<uint8_t>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte >= 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  return out;
}

namespace {

template <typename Number>
void AppendNumber(std::string& line, Number value) {
  char digits[24];
  line.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

}  // namespace

// Lines are formatted into one reused buffer without printf: a traced run
// writes a line for each of the thousands of palette port writes of a fade.
void Trace::Write(uint64_t time_us, const char* op, std::initializer_list<Field> fields,
                  const std::string_view* text) {
  std::string& line = line_;
  line.assign("{\"t\":");
  AppendNumber(line, time_us);
  line += ",\"op\":\"";
  line += op;
  line += '"';
  for (const Field& field : fields) {
    line += ",\"";
    line += field.name;
    line += "\":";
    AppendNumber(line, field.value);
  }
  if (text != nullptr) {
    line += ",\"text\":\"";
    line += JsonEscape(*text);
    line += '"';
  }
  line += "}\n";
  out_->write(line.data(), static_cast<std::streamsize>(line.size()));
}

}  // namespace machine
