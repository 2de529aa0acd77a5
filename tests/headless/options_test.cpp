/*
 * Tests ParseOptions, which turns a command line into either Options or an exit code. The Parse
 * helper puts a program name in front of the arguments and captures standard output and error
 * during the call. It returns the result with both texts. Tests then check the configured PC and
 * recording, help on standard output with code 0, and one-line errors on standard error with code
 * 64.
 */
#include "front/headless/options.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <variant>

namespace headless {
namespace {

// result holds Options when parsing succeeds, or the exit code when it stops; out and err hold
// what the parse printed.
struct Parsed {
  std::variant<Options, int> result;
  std::string out, err;
};

Parsed Parse(std::initializer_list<const char*> args) {
  // argv[0] is a program name, so the given arguments start at index 1 as they would in main.
  std::vector<const char*> argv{"infoview-headless"};
  argv.insert(argv.end(), args);
  // Capture starts before the call and is read right after it, so anything ParseOptions prints
  // lands in out and err instead of the test log.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  // The vector owns the pointer array passed as argv, so it stays valid for the whole call.
  Parsed parsed{ParseOptions(static_cast<int>(argv.size()), argv.data()), "", ""};
  parsed.out = testing::internal::GetCapturedStdout();
  parsed.err = testing::internal::GetCapturedStderr();
  return parsed;
}

TEST(Options, ConfigureThePcAndTheRecording) {
  const Parsed parsed =
      Parse({"--keys",        "wait:500 Esc",   "--shot",        "900:b.png",
             "--shot",        "100:a.png",      "--shot-every",  "250:s%03d.png",
             "--gif",         "run.gif",        "--trace",       "t.jsonl",
             "--free-memory", "399999",         "--no-vbe",      "--failing-mode-set",
             "--modes",       "0100:640x400x8", "--granularity", "4",
             "--seed",        "1573039",        "--max-time",    "2000"});
  ASSERT_TRUE(std::holds_alternative<Options>(parsed.result)) << parsed.err;
  const Options& o = std::get<Options>(parsed.result);
  ASSERT_EQ(o.keys.keys.size(), 1u);
  EXPECT_EQ(o.keys.keys[0].time_us, 500000u);
  ASSERT_EQ(o.shots.size(), 2u);  // in time order
  // The shot given second, at 100 ms, comes first, ahead of the 900 ms shot given first.
  EXPECT_EQ(o.shots[0].time_ms, 100u);
  EXPECT_EQ(o.shots[0].path, "a.png");
  EXPECT_EQ(o.shots[1].path, "b.png");
  ASSERT_TRUE(o.series);
  EXPECT_EQ(o.series->every_ms, 250u);
  EXPECT_EQ(o.series->pattern.Format(2), "s002.png");
  EXPECT_EQ(o.gif_path, "run.gif");
  EXPECT_EQ(o.trace_path, "t.jsonl");
  EXPECT_EQ(o.config.free_memory, 399999u);
  EXPECT_FALSE(o.config.vbe);
  EXPECT_TRUE(o.config.mode_set_fails);
  ASSERT_EQ(o.config.modes.size(), 1u);
  EXPECT_EQ(o.config.modes[0].number, 0x100);
  EXPECT_EQ(o.config.granularity_kb, 4);
  EXPECT_EQ(o.config.seed_ticks, 1573039u);
  EXPECT_EQ(o.max_time_ms, 2000u);
  // max_time_given records that --max-time appeared at all, apart from the value it set.
  EXPECT_TRUE(o.max_time_given);
}

TEST(Options, DefaultsAreATypicalPcAndTenVirtualMinutes) {
  const Parsed parsed = Parse({});
  ASSERT_TRUE(std::holds_alternative<Options>(parsed.result)) << parsed.err;
  const Options& o = std::get<Options>(parsed.result);
  // A default-constructed machine::Config is the reference for the default mode list.
  const machine::Config typical;
  EXPECT_TRUE(o.config.vbe);
  EXPECT_EQ(o.config.modes.size(), typical.modes.size());
  EXPECT_EQ(o.config.granularity_kb, 64);
  EXPECT_EQ(o.config.free_memory, machine::kDefaultFreeMemory);
  // 600000 ms is ten virtual minutes, the limit used when --max-time is absent.
  EXPECT_EQ(o.max_time_ms, 600000u);
  EXPECT_FALSE(o.max_time_given);
  EXPECT_TRUE(o.keys.keys.empty());
  EXPECT_TRUE(o.shots.empty());
  EXPECT_FALSE(o.series);
}

TEST(Options, HelpShowsOptionsKeyScriptAndExitCodes) {
  const Parsed parsed = Parse({"--help"});
  // --help ends parsing with code 0 and writes to standard output; "73" is among the exit codes
  // its text must list.
  EXPECT_EQ(std::get<int>(parsed.result), 0);
  for (const char* part :
       {"--keys", "--shot-every", "--max-time", "--granularity", "wait:MS", "Ctrl-Break", "73"}) {
    EXPECT_NE(parsed.out.find(part), std::string::npos) << part;
  }
}

TEST(Options, BadOptionsGiveOneLineNamingThem) {
  // The cases show the bounds: granularity 3 and 128 are refused while 4 and 64 are accepted, seed
  // 1573040 is refused while 1573039 is accepted, --max-time must be above 0, a second --gif or
  // pack folder is refused, and --no-vbe takes no "=value".
  const struct {
    std::initializer_list<const char*> args;
    const char* names;
  } kCases[] = {
      {{"--frobnicate"}, "--frobnicate"},
      {{"pack", "extra"}, "extra"},  // one pack folder at most
      {{"--keys"}, "--keys"},
      {{"--keys", "Esc Foo"}, "--keys: unknown key \"Foo\""},
      {{"--keys", "wait:x"}, "--keys: bad wait \"wait:x\""},
      {{"--shot", "500"}, "--shot: bad value \"500\""},
      {{"--shot", "abc:x.png"}, "--shot: bad value \"abc:x.png\""},
      {{"--shot", "500:"}, "--shot: bad value \"500:\""},
      {{"--shot-every", "0:s%d.png"}, "--shot-every: bad value \"0:s%d.png\""},
      {{"--shot-every", "100:s.png"}, "--shot-every: bad file pattern \"s.png\""},
      {{"--shot-every", "100:%s.png"}, "--shot-every: bad file pattern \"%s.png\""},
      {{"--free-memory", "lots"}, "--free-memory"},
      {{"--free-memory", "99999999999"}, "--free-memory"},
      {{"--granularity", "3"}, "--granularity"},
      {{"--granularity", "128"}, "--granularity"},
      {{"--seed", "1573040"}, "--seed"},
      {{"--seed", "-1"}, "--seed"},
      {{"--max-time", "0"}, "--max-time"},
      {{"--max-time", "soon"}, "--max-time"},
      {{"--modes", "0101:640x480"}, "--modes"},
      {{"--gif", "a.gif", "--gif", "b.gif"}, "--gif"},
      {{"--no-vbe=maybe"}, "--no-vbe"},
  };
  for (const auto& c : kCases) {
    const Parsed parsed = Parse(c.args);
    EXPECT_EQ(std::get<int>(parsed.result), 64) << *c.args.begin();
    EXPECT_TRUE(parsed.err.starts_with("infoview-headless: ")) << parsed.err;
    EXPECT_NE(parsed.err.find(c.names), std::string::npos)
        << *c.args.begin() << " gave: " << parsed.err;
    // Standard error must hold exactly one newline, at its end: for "x\n", find gives 1, which is
    // size() - 1.
    EXPECT_EQ(parsed.err.find('\n'), parsed.err.size() - 1) << parsed.err;
  }
}

}  // namespace
}  // namespace headless
