/*
 * Builds the exit-code paragraph of --help by greedy word wrapping, code and meaning pairs in the
 * order given.
 */
#include "host/cli/exit_codes_help.h"

#include <sstream>

#include "host/cli/exit_codes.h"

namespace host {

std::vector<ExitCodeMeaning> ViewerExitCodes() {
  return {{kExitViewerDone, "the viewer ended with Esc"},
          {kExitViewerNoMemory, "the viewer found too little memory"},
          {kExitViewerNoVbe, "the viewer found no usable VBE mode"}};
}

std::string ExitCodesHelp(const std::vector<ExitCodeMeaning>& codes) {
  constexpr size_t kWidth = 79;
  std::string text, line = "Exit codes:";
  auto add = [&](const std::string& word) {
    // A word that would take the line past 79 columns starts a new line. The first line already
    // begins with "Exit codes:".
    if (line.size() + 1 + word.size() > kWidth) {
      text += line + '\n';
      line = word;
    } else {
      line += ' ' + word;
    }
  };
  for (size_t i = 0; i < codes.size(); ++i) {
    // Every meaning except the last ends with ";", and the last ends with ".".
    std::istringstream words(codes[i].meaning + (i + 1 < codes.size() ? ";" : "."));
    std::string word;
    words >> word;
    add(std::to_string(codes[i].code) + ' ' + word);  // a code stays with its meaning
    while (words >> word) add(word);
  }
  return text + line;
}

}  // namespace host
