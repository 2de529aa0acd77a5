/*
 * Tests ParseKeyScript, which turns a whitespace-separated script of key names and wait:MS steps
 * into timed keys carrying scan and ASCII codes. Each key token must yield the codes listed in
 * kTokens. Waits add up into the time of every later key and into the script's end time. A bad
 * token fails with a one-line message that quotes it.
 */
#include "front/headless/key_script.h"

#include <gtest/gtest.h>

namespace headless {
namespace {

// One expected result: the token as typed, and the scan code and ASCII byte that the single parsed
// key must carry.
struct TokenCase {
  const char* token;
  uint8_t scan;
  uint8_t ascii;
};

// What a real BIOS stores for each key (US layout, enhanced keyboard).
constexpr TokenCase kTokens[] = {
    {"Left", 0x4B, 0xE0},  {"Right", 0x4D, 0xE0},  {"Up", 0x48, 0xE0},
    {"Down", 0x50, 0xE0},  {"Esc", 0x01, 0x1B},    {"Enter", 0x1C, 0x0D},
    {"Space", 0x39, 0x20}, {"Tab", 0x0F, 0x09},    {"Backspace", 0x0E, 0x08},
    {"F1", 0x3B, 0x00},    {"F10", 0x44, 0x00},    {"F11", 0x85, 0x00},
    {"F12", 0x86, 0x00},   {"Ctrl-C", 0x2E, 0x03}, {"Ctrl-Break", 0x00, 0x00},
    {"K", 0x25, 'K'},      {"k", 0x25, 'k'},       {"M", 0x32, 'M'},
    {"m", 0x32, 'm'},      {"7", 0x08, '7'},       {"0", 0x0B, '0'},
    {"q", 0x10, 'q'},      {"a", 0x1E, 'a'},       {"z", 0x2C, 'z'},
    {"!", 0x02, '!'},      {"~", 0x29, '~'},       {"\\", 0x2B, '\\'},
    {"?", 0x35, '?'},      {"\\s", 0x39, ' '},     {"\"", 0x28, '"'},
};

TEST(KeyScript, EveryTokenTypesTheKeyTheBiosStores) {
  for (const TokenCase& c : kTokens) {
    std::string error;
    const std::optional<KeyScript> script = ParseKeyScript(c.token, error);
    ASSERT_TRUE(script) << c.token << ": " << error;
    // A token gives exactly one key, so no name is split into several keys.
    ASSERT_EQ(script->keys.size(), 1u) << c.token;
    EXPECT_EQ(script->keys[0].key.scan, c.scan) << c.token;
    EXPECT_EQ(script->keys[0].key.ascii, c.ascii) << c.token;
  }
}

TEST(KeyScript, FunctionKeysRunInOrder) {
  for (int n = 1; n <= 10; ++n) {
    std::string error, name = "F";
    name += std::to_string(n);  // (not "F" + ...: GCC 12 warns falsely on that)
    const std::optional<KeyScript> script = ParseKeyScript(name, error);
    ASSERT_TRUE(script);
    // F1 is scan 0x3B and each next function key adds one, so n=10 gives 0x44; F11 and F12 break
    // this run and are checked in kTokens instead.
    EXPECT_EQ(script->keys[0].key.scan, 0x3A + n);
  }
}

TEST(KeyScript, WaitsMoveTheTimeOfTheKeysAfterThem) {
  std::string error;
  const std::optional<KeyScript> script =
      ParseKeyScript("  Right wait:500 K  m\twait:0 wait:4000 Esc wait:1 ", error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->keys.size(), 4u);
  EXPECT_EQ(script->keys[0].time_us, 0u);
  EXPECT_EQ(script->keys[1].time_us, 500000u);
  EXPECT_EQ(script->keys[2].time_us, 500000u);
  EXPECT_EQ(script->keys[3].time_us, 4500000u);
  EXPECT_EQ(script->keys[3].key.scan, 0x01);
  EXPECT_EQ(script->end_us, 4501000u);
}

TEST(KeyScript, EmptyScriptTypesNothing) {
  std::string error;
  // Whitespace alone is a valid script rather than an error, with no keys and an end time of zero.
  const std::optional<KeyScript> script = ParseKeyScript("   ", error);
  ASSERT_TRUE(script);
  EXPECT_TRUE(script->keys.empty());
  EXPECT_EQ(script->end_us, 0u);
}

TEST(KeyScript, MalformedScriptsNameTheBadToken) {
  const struct {
    const char* script;
    const char* message_start;
  } kCases[] = {
      {"wait:500 Foo", "unknown key \"Foo\" (keys: Left Right"},
      {"left", "unknown key \"left\""},
      {"F13", "unknown key \"F13\""},
      {"\\t", "unknown key \"\\t\""},
      {"Ctrl-c", "unknown key \"Ctrl-c\""},
      {"\xC3\xA9", "unknown key \"\xC3\xA9\""},
      {"wait:", "bad wait \"wait:\": wait:MS takes milliseconds 0 to 4294967295"},
      {"wait:abc", "bad wait \"wait:abc\""},
      {"wait:-5", "bad wait \"wait:-5\""},
      {"wait:+5", "bad wait \"wait:+5\""},
      {"wait:5s", "bad wait \"wait:5s\""},
      {"wait:4294967296", "bad wait \"wait:4294967296\""},
      {"Esc wait:1.5", "bad wait \"wait:1.5\""},
  };
  // Key names are case-sensitive ("left" and "Ctrl-c" are refused), and a wait needs plain decimal
  // digits that fit in 32 bits, with no sign, unit or fraction.
  for (const auto& c : kCases) {
    std::string error;
    EXPECT_FALSE(ParseKeyScript(c.script, error)) << c.script;
    EXPECT_TRUE(error.starts_with(c.message_start)) << c.script << " gave: " << error;
    // Every message must fit on one line, so no newline may appear anywhere in it.
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace headless
