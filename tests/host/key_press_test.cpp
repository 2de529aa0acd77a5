// The shared key rule: a key with the modifiers held, as the BIOS checks them,
// and the list of key names that messages and help show, held against the
// table itself.
#include "host/keys/key_press.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "host/keys/keys.h"

namespace host {
namespace {

enum Held { kNone = 0, kShift = 1, kCtrl = 2, kAlt = 4 };

struct PressCase {
  const char* name;
  int held;
  bool keypad;
  bool typed;
  uint8_t scan = 0;
  uint8_t ascii = 0;
};

TEST(KeyPress, TakesTheFirstModifierTheBiosChecksWhereTheTableHasIt) {
  const PressCase cases[] = {
      {"Left", kNone, false, true, 0x4B, 0xE0},
      {"Left", kShift, false, true, 0x4B, 0xE0},  // no Shift-Left: Left alone
      {"Left", kCtrl, false, true, 0x73, 0xE0},
      {"Left", kCtrl | kShift, false, true, 0x73, 0xE0},
      {"Left", kAlt | kCtrl, false, true, 0x9B, 0x00},  // Alt before Ctrl
      {"Tab", kShift, false, true, 0x0F, 0x00},
      {"Tab", kCtrl | kShift, false, true, 0x94, 0x00},  // Ctrl before Shift
      {"Esc", kCtrl, false, true, 0x01, 0x1B},           // no Ctrl-Esc
      {"F1", kAlt | kShift, false, true, 0x68, 0x00},
      {"K", kCtrl, false, true, 0x25, 0x0B},
      {"X", kAlt | kCtrl, false, true, 0x2D, 0x00},
      {"1", kAlt, false, true, 0x78, 0x00},
      {"1", kCtrl, false, false},  // no Ctrl-1, and a character is no name alone
      {"Foo", kNone, false, false},
      // The keypad's copies of the grey keys store 00h for E0h, also with Ctrl.
      {"Left", kNone, true, true, 0x4B, 0x00},
      {"Left", kCtrl, true, true, 0x73, 0x00},
      {"Enter", kNone, true, true, 0x1C, 0x0D},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.name << " held " << c.held << " keypad " << c.keypad);
    const std::optional<machine::Keystroke> key = KeyPress(
        c.name, {(c.held & kShift) != 0, (c.held & kCtrl) != 0, (c.held & kAlt) != 0}, c.keypad);
    ASSERT_EQ(key.has_value(), c.typed);
    if (!c.typed) continue;
    EXPECT_EQ(key->scan, c.scan);
    EXPECT_EQ(key->ascii, c.ascii);
  }
}

// The names a group of the list stands for: "Esc Enter F1..F12",
// "Ctrl- or Alt- before Left Del", "Alt- before A..Z".
std::vector<std::string> Expand(const std::string& group) {
  std::vector<std::string> words, prefixes, names;
  std::istringstream in(group);
  for (std::string word; in >> word;) words.push_back(word);
  size_t at = 0;
  for (size_t i = 0; i < words.size(); ++i) {
    if (words[i] == "before") {
      for (size_t p = 0; p < i; ++p) {
        std::string prefix = words[p];
        if (prefix.back() == ',') prefix.pop_back();
        if (prefix != "or") prefixes.push_back(prefix);
      }
      at = i + 1;
    }
  }
  if (prefixes.empty()) prefixes.push_back("");
  for (const std::string& prefix : prefixes) {
    for (size_t i = at; i < words.size(); ++i) {
      if (words[i] == "F1..F12") {
        for (int n = 1; n <= 12; ++n) names.push_back(prefix + "F" + std::to_string(n));
      } else if (words[i] == "A..Z") {
        for (char c = 'A'; c <= 'Z'; ++c) names.push_back(prefix + c);
      } else {
        names.push_back(prefix + words[i]);
      }
    }
  }
  return names;
}

TEST(KeyNames, ListEveryCombinationOfTheTableAndOnlyThose) {
  std::vector<std::string> listed;
  for (const std::string& group : KeyNameGroups()) {
    for (std::string& name : Expand(group)) listed.push_back(std::move(name));
  }
  for (const std::string& name : listed) EXPECT_TRUE(KeyByName(name)) << name << " is listed";
  // Combinations the table holds beside the families.
  for (const char* name :
       {"Ctrl-Break", "Shift-Tab", "Ctrl-Tab", "Ctrl-Enter", "Ctrl-Backspace", "Alt-Backspace",
        "Alt-Esc", "Ctrl-PgDn", "Alt-Del", "Shift-F12", "Alt-=", "Ctrl-Z"}) {
    EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << name;
  }
}

}  // namespace
}  // namespace host
