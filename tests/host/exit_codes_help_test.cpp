// The exit codes' paragraph of every program's --help: the codes in the order
// given, each on the line of its meaning's first word, wrapped to 79 columns.
#include "host/cli/exit_codes_help.h"

#include <gtest/gtest.h>

namespace {

TEST(ExitCodesHelp, ListsEachCodeWithItsMeaningWithinTheWidth) {
  const struct {
    const char* what;
    std::vector<host::ExitCodeMeaning> codes;
    std::string text;
  } kCases[] = {
      {"short",
       {{0, "done"}, {64, "a bad command line"}},
       "Exit codes: 0 done; 64 a bad command line."},
      {"wrapped",
       {{1, "the viewer found too little memory"},
        {65, "a pack that breaks a rule (every problem named)"},
        {73, "a --trace or --frame-log file could not be written"}},
       "Exit codes: 1 the viewer found too little memory; 65 a pack that breaks a rule\n"
       "(every problem named); 73 a --trace or --frame-log file could not be written."},
      // A code whose first word would end a line goes on to the next with it.
      {"code kept with its word",
       {{0, std::string(60, 'x')}, {66, "folder"}},
       "Exit codes: 0 " + std::string(60, 'x') + ";\n66 folder."},
  };
  for (const auto& c : kCases) EXPECT_EQ(host::ExitCodesHelp(c.codes), c.text) << c.what;
}

}  // namespace
