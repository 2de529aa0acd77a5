/*
 * Writes each console line the PC reports to standard error, one per line.
 */
#include "host/run/console_echo.h"

#include <cstdio>

namespace host {

void ConsoleEcho::OnConsoleLine(std::string_view text) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

}  // namespace host
