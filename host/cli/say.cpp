#include "host/cli/say.h"

#include <cstdio>

namespace host {

void Say(std::string_view program, std::string_view line) {
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(program.size()), program.data(),
               static_cast<int>(line.size()), line.data());
}

void SayProblem(std::string_view line) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace host
