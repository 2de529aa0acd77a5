/*
 * Echoes each console line to standard error by its length, adding a newline.
 */
#include "front/common/console_echo.h"

#include <cstdio>

namespace front {

void ConsoleEcho::OnConsoleLine(std::string_view text) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

}  // namespace front
