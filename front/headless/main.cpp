// infoview-headless: the viewer on a virtual PC with a virtual clock, driven by
// a key script, for tests, screenshots and recordings.
#include <variant>

#include "front/headless/options.h"
#include "front/headless/session.h"

int main(int argc, char** argv) {
  const std::variant<headless::Options, int> options = headless::ParseOptions(argc, argv);
  if (const int* exit_code = std::get_if<int>(&options)) return *exit_code;
  return headless::RunSession(std::get<headless::Options>(options));
}
