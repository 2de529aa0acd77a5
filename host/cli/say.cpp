/*
 * Writes user messages as "program: line" plus a newline, passed through pack::ShownText, to
 * standard error or a given stream. SayProblem leaves out the program name.
 */
#include "host/cli/say.h"

#include <cstdio>
#include <string>

#include "pack/shown_text.h"

namespace host {

namespace {

std::string Line(std::string_view program, std::string_view line) {
  return pack::ShownText(std::string(program) + ": " + std::string(line)) + "\n";
}

}  // namespace

void Say(std::string_view program, std::string_view line) {
  std::fputs(Line(program, line).c_str(), stderr);
}

void Say(std::ostream& out, std::string_view program, std::string_view line) {
  out << Line(program, line);
}

void SayProblem(std::string_view line) {
  std::fputs((pack::ShownText(line) + "\n").c_str(), stderr);
}

}  // namespace host
