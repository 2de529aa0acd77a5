// The PC's trace: one JSON object per line, {"t":<us since power-on>,"op":...}
// followed by the operation's fields, all numbers decimal. Nothing is
// formatted while the trace is off.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>

namespace machine {

class Trace {
 public:
  struct Field {
    const char* name;
    int64_t value;
  };

  void SetOutput(std::ostream* out) { out_ = out; }

  void Line(uint64_t time_us, const char* op, std::initializer_list<Field> fields = {}) {
    if (out_ != nullptr) Write(time_us, op, fields, nullptr);
  }
  // A line with a string field "text" after the numbers.
  void TextLine(uint64_t time_us, const char* op, std::string_view text) {
    if (out_ != nullptr) Write(time_us, op, {}, &text);
  }

 private:
  void Write(uint64_t time_us, const char* op, std::initializer_list<Field> fields,
             const std::string_view* text);

  std::ostream* out_ = nullptr;
  std::string line_;
};

// text as the body of a JSON string: quote, backslash and control characters
// escaped, bytes from 80h on as the code points U+0080-U+00FF.
std::string JsonEscape(std::string_view text);

}  // namespace machine
