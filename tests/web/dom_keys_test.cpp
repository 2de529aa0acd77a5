// Browser key presses onto BIOS keystrokes through the shared key table.
#include "front/web/dom_keys.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct DomKeyCase {
  std::string_view key;
  bool ctrl;
  bool alt;
  bool typed;
  uint8_t scan;
  uint8_t ascii;
};

// Arrow keys are the enhanced keyboard's grey ones; letters keep their case
// (a typed 'M' turns a page, an 'm' does not).
constexpr DomKeyCase kCases[] = {
    {"ArrowLeft", false, false, true, 0x4B, 0xE0},
    {"ArrowRight", false, false, true, 0x4D, 0xE0},
    {"ArrowUp", false, false, true, 0x48, 0xE0},
    {"ArrowDown", false, false, true, 0x50, 0xE0},
    {"Escape", false, false, true, 0x01, 0x1B},
    {"Enter", false, false, true, 0x1C, 0x0D},
    {"Tab", false, false, true, 0x0F, 0x09},
    {"Backspace", false, false, true, 0x0E, 0x08},
    {" ", false, false, true, 0x39, 0x20},
    {"F1", false, false, true, 0x3B, 0x00},
    {"F12", false, false, true, 0x86, 0x00},
    {"m", false, false, true, 0x32, 'm'},
    {"M", false, false, true, 0x32, 'M'},
    {"K", false, false, true, 0x25, 'K'},
    {"7", false, false, true, 0x08, '7'},
    {"?", false, false, true, 0x35, '?'},
    {"c", true, false, true, 0x2E, 0x03},
    {"C", true, false, true, 0x2E, 0x03},
    {"Cancel", true, false, true, 0x00, 0x00},
    {"Pause", true, false, true, 0x00, 0x00},
    // The browser's own: modifiers alone, other Ctrl and Alt combinations,
    // keys a PC keyboard of the table has not, composed characters.
    {"Shift", false, false, false, 0, 0},
    {"Control", true, false, false, 0, 0},
    {"x", true, false, false, 0, 0},
    {"ArrowLeft", false, true, false, 0, 0},
    {"m", false, true, false, 0, 0},
    {"Pause", false, false, false, 0, 0},
    {"Insert", false, false, false, 0, 0},
    {"F13", false, false, false, 0, 0},
    {"Dead", false, false, false, 0, 0},
    {"\xC3\xA9", false, false, false, 0, 0},  // é
    {"", false, false, false, 0, 0},
};

TEST(DomKeysTest, MapsBrowserKeysThroughTheSharedTable) {
  for (const DomKeyCase& c : kCases) {
    SCOPED_TRACE(::testing::Message() << '"' << c.key << "\" ctrl " << c.ctrl << " alt " << c.alt);
    const auto keystroke = web::KeystrokeForDomKey(c.key, c.ctrl, c.alt);
    ASSERT_EQ(keystroke.has_value(), c.typed);
    if (!c.typed) continue;
    EXPECT_EQ(keystroke->scan, c.scan);
    EXPECT_EQ(keystroke->ascii, c.ascii);
  }
}

}  // namespace
