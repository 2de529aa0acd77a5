// A message for the user: one line on standard error, after the program's
// name, as every program of the project writes them. Every line is shown
// text (pack/shown_text.h): a file name or a pack's text in it cannot drive
// the terminal.
#pragma once

#include <ostream>
#include <string_view>

namespace host {

void Say(std::string_view program, std::string_view line);

// The same, onto `out` (a command that is given its error stream).
void Say(std::ostream& out, std::string_view program, std::string_view line);

// A problem's line, which begins with its own place (PATH:LINE:COLUMN: ...),
// the form editors read: written as it is, without the program's name.
void SayProblem(std::string_view line);

}  // namespace host
