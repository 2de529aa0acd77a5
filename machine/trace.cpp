// The trace's JSON lines: see trace.h.
#include "machine/trace.h"

#include <cinttypes>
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

void Trace::Write(uint64_t time_us, const char* op, std::initializer_list<Field> fields,
                  const std::string_view* text) {
  std::string line;
  char number[64];
  std::snprintf(number, sizeof number, "{\"t\":%" PRIu64 ",\"op\":\"", time_us);
  line += number;
  line += op;
  line += '"';
  for (const Field& field : fields) {
    std::snprintf(number, sizeof number, ",\"%s\":%" PRId64, field.name, field.value);
    line += number;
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
