// The machine options shared by the fronts: what reaches the PC's config, and
// how a bad command line ends.
#include "host/cli/command_line.h"
#include "host/cli/exit_codes.h"

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace host {
namespace {

struct Parsed {
  std::optional<int> exit_code;
  machine::Config config;
  std::string error;
};

// Parses the args as if they were typed after the program name "infoview", and captures standard
// error. exit_code stays empty when the program may go on; otherwise it holds the code the program
// should end with.
Parsed Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "infoview");
  Parsed parsed;
  CLI::App app("test", "infoview");
  AddMachineOptions(app, parsed.config);
  testing::internal::CaptureStderr();
  parsed.exit_code = ParseCommandLine(app, static_cast<int>(args.size()), args.data());
  parsed.error = testing::internal::GetCapturedStderr();
  return parsed;
}

TEST(MachineOptions, DefaultsLeaveTheConfigAlone) {
  const Parsed parsed = Parse({});
  EXPECT_FALSE(parsed.exit_code);
  EXPECT_TRUE(parsed.config.vbe);
  EXPECT_EQ(parsed.config.free_memory, machine::kDefaultFreeMemory);
  EXPECT_EQ(parsed.config.granularity_kb, 64);
  // Only the size is compared with the default mode list, not each mode.
  EXPECT_EQ(parsed.config.modes.size(), machine::DefaultModeList().size());
}

TEST(MachineOptions, FillTheConfig) {
  // Mode numbers are hexadecimal: "0101" becomes 0x0101, as the checks below expect.
  const Parsed parsed = Parse({"--no-vbe", "--free-memory", "399999", "--granularity", "4",
                               "--modes", "0100:640x400x8,0101:640x480x8"});
  ASSERT_FALSE(parsed.exit_code) << parsed.error;
  EXPECT_FALSE(parsed.config.vbe);
  EXPECT_EQ(parsed.config.free_memory, 399999u);
  EXPECT_EQ(parsed.config.granularity_kb, 4);
  ASSERT_EQ(parsed.config.modes.size(), 2u);
  EXPECT_EQ(parsed.config.modes[1].number, 0x0101);
  EXPECT_EQ(parsed.config.modes[1].width, 640);
  EXPECT_EQ(parsed.config.modes[1].height, 480);
  EXPECT_EQ(parsed.config.modes[1].bits_per_pixel, 8);
}

TEST(MachineOptions, AnEmptyModeListIsAnAdapterWithoutModes) {
  // An empty value is accepted and clears the list instead of keeping the default modes.
  const Parsed parsed = Parse({"--modes", ""});
  ASSERT_FALSE(parsed.exit_code) << parsed.error;
  EXPECT_TRUE(parsed.config.modes.empty());
}

TEST(MachineOptions, BadValuesEndWithOneLineNamingTheOption) {
  // In these cases, -1 and 4294967296 (2^32) are refused free-memory counts. Granularities 3 and
  // 128 are refused, while 4 and 64 pass. A mode is refused for lacking a third dimension, for a
  // five-digit or FFFF number, for a trailing comma, for a zero width, or for 33 bits per pixel.
  const std::vector<std::vector<const char*>> cases = {
      {"--free-memory", "-1"},
      {"--free-memory", "4294967296"},
      {"--free-memory", "lots"},
      {"--granularity", "3"},
      {"--granularity", "128"},
      {"--modes", "0101:640x480"},
      {"--modes", "12345:1x1x8"},
      {"--modes", "FFFF:640x480x8"},
      {"--modes", "0101:640x480x8,"},
      {"--modes", "0101:0x480x8"},
      {"--modes", "0101:640x480x33"},
      {"--frobnicate"},
      {"stray"},
  };
  for (const std::vector<const char*>& args : cases) {
    const Parsed parsed = Parse(args);
    EXPECT_EQ(parsed.exit_code, kExitUsage) << args[0];
    // args[0] is the offending option or stray word, so each message must start with the program
    // name, take exactly one line and name that word.
    EXPECT_EQ(parsed.error.rfind("infoview: ", 0), 0u) << parsed.error;
    EXPECT_EQ(parsed.error.find('\n'), parsed.error.size() - 1) << parsed.error;
    EXPECT_NE(parsed.error.find(args[0]), std::string::npos) << parsed.error;
  }
}

TEST(MachineOptions, HelpAndVersionEndWithZeroOnStandardOutput) {
  // INFOVIEW_VERSION is a macro joined to the expected text by string literal concatenation.
  const struct {
    const char* option;
    std::string starts;
  } kCases[] = {
      {"--help", "test\nUsage: infoview [OPTIONS]"},
      {"--version",
       "infoview " INFOVIEW_VERSION "\nCopyright (c) 2026 the infoview developers.\nMIT licence"},
  };
  for (const auto& c : kCases) {
    // Standard output is captured around Parse, which captures standard error on its own, so the
    // two streams are checked apart.
    testing::internal::CaptureStdout();
    const Parsed parsed = Parse({c.option});
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(parsed.exit_code, 0) << c.option;
    EXPECT_EQ(parsed.error, "") << c.option;
    EXPECT_TRUE(out.starts_with(c.starts)) << out;
  }
}

}  // namespace
}  // namespace host
