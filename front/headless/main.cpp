// infoview-headless: the viewer on a virtual PC with a virtual clock, driven by
// a key script, for tests, screenshots and recordings.
#include <iostream>

#include "front/headless/exit_codes.h"
#include "front/headless/options.h"
#include "front/headless/session.h"

int main(int argc, char** argv) {
  const headless::ParsedCommandLine command = headless::ParseCommandLine(argc, argv);
  switch (command.outcome) {
    case headless::ParsedCommandLine::Outcome::kHelp:
      std::cout << command.message;
      return 0;
    case headless::ParsedCommandLine::Outcome::kBad:
      std::cerr << "infoview-headless: " << command.message << '\n';
      return headless::kExitUsage;
    case headless::ParsedCommandLine::Outcome::kRun:
      break;
  }
  return headless::RunSession(command.options);
}
