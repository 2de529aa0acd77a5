// Browser key presses onto BIOS keystrokes through the shared key table, by
// the window front's rules.
#include "front/web/dom_keys.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

enum Modifiers { kNone = 0, kShift = 1, kCtrl = 2, kAlt = 4 };

struct DomKeyCase {
  std::string_view key;
  std::string_view code;
  int modifiers;
  bool typed;
  uint8_t scan;
  uint8_t ascii;
};

constexpr DomKeyCase kCases[] = {
    // The grey keys carry E0h; the keypad's copies (Num Lock off) 00h.
    {"ArrowLeft", "ArrowLeft", kNone, true, 0x4B, 0xE0},
    {"ArrowRight", "ArrowRight", kNone, true, 0x4D, 0xE0},
    {"ArrowUp", "ArrowUp", kNone, true, 0x48, 0xE0},
    {"ArrowDown", "ArrowDown", kNone, true, 0x50, 0xE0},
    {"PageDown", "PageDown", kNone, true, 0x51, 0xE0},
    {"Delete", "Delete", kNone, true, 0x53, 0xE0},
    {"ArrowLeft", "Numpad4", kNone, true, 0x4B, 0x00},
    {"Home", "Numpad7", kNone, true, 0x47, 0x00},
    {"Enter", "NumpadEnter", kNone, true, 0x1C, 0x0D},
    {"Escape", "Escape", kNone, true, 0x01, 0x1B},
    {"Enter", "Enter", kNone, true, 0x1C, 0x0D},
    {"Tab", "Tab", kNone, true, 0x0F, 0x09},
    {"Backspace", "Backspace", kNone, true, 0x0E, 0x08},
    {"F1", "F1", kNone, true, 0x3B, 0x00},
    {"F12", "F12", kNone, true, 0x86, 0x00},
    // Characters as typed, on the US key that types them: a typed 'M' turns
    // a page, an 'm' does not; Num Lock digits are digits.
    {"m", "KeyM", kNone, true, 0x32, 'm'},
    {"M", "KeyM", kShift, true, 0x32, 'M'},
    {"K", "KeyK", kShift, true, 0x25, 'K'},
    {" ", "Space", kNone, true, 0x39, 0x20},
    {"?", "Slash", kShift, true, 0x35, '?'},
    {"4", "Numpad4", kNone, true, 0x05, '4'},
    {"z", "KeyY", kNone, true, 0x2C, 'z'},  // a German layout's Z
    // Modifiers where the table has the combination, else the key alone.
    {"Tab", "Tab", kShift, true, 0x0F, 0x00},
    {"F1", "F1", kShift, true, 0x54, 0x00},
    {"ArrowLeft", "ArrowLeft", kShift, true, 0x4B, 0xE0},
    {"ArrowLeft", "ArrowLeft", kCtrl, true, 0x73, 0xE0},
    {"ArrowLeft", "ArrowLeft", kAlt, true, 0x9B, 0x00},
    {"ArrowLeft", "ArrowLeft", kCtrl | kAlt, true, 0x9B, 0x00},  // Alt comes first
    {"Escape", "Escape", kCtrl, true, 0x01, 0x1B},
    // Ctrl and Alt with letters and the top row go by the key's place.
    {"c", "KeyC", kCtrl, true, 0x2E, 0x03},
    {"C", "KeyC", kCtrl | kShift, true, 0x2E, 0x03},
    {"\xC3\xB8", "KeyO", kAlt, true, 0x18, 0x00},  // Alt+O gives ø on a Mac
    {"1", "Digit1", kAlt, true, 0x78, 0x00},
    {"=", "Equal", kAlt, true, 0x83, 0x00},
    {"Cancel", "Pause", kCtrl, true, 0x00, 0x00},
    {"Pause", "Pause", kCtrl, true, 0x00, 0x00},
    // Nothing the PC's keyboard types.
    {"Shift", "ShiftLeft", kShift, false, 0, 0},
    {"Control", "ControlLeft", kCtrl, false, 0, 0},
    {"1", "Digit1", kCtrl, false, 0, 0},
    {"[", "BracketLeft", kCtrl, false, 0, 0},
    {"Pause", "Pause", kNone, false, 0, 0},
    {"Clear", "Numpad5", kNone, false, 0, 0},
    {"F13", "F13", kNone, false, 0, 0},
    {"Dead", "Quote", kNone, false, 0, 0},
    {"\xC3\xA9", "Digit2", kNone, false, 0, 0},  // é on a French layout
    {"Unidentified", "", kNone, false, 0, 0},
};

TEST(DomKeysTest, MapsBrowserKeysThroughTheSharedTable) {
  for (const DomKeyCase& c : kCases) {
    SCOPED_TRACE(::testing::Message()
                 << '"' << c.key << "\" " << c.code << " modifiers " << c.modifiers);
    const web::DomKey press{c.key, c.code, (c.modifiers & kShift) != 0, (c.modifiers & kCtrl) != 0,
                            (c.modifiers & kAlt) != 0};
    const auto keystroke = web::KeystrokeForDomKey(press);
    ASSERT_EQ(keystroke.has_value(), c.typed);
    if (!c.typed) continue;
    EXPECT_EQ(keystroke->scan, c.scan);
    EXPECT_EQ(keystroke->ascii, c.ascii);
  }
}

}  // namespace
