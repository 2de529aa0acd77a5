// Host keys to BIOS keystrokes, as the window types them into the PC: one
// table of key presses, one of typed text, and the hand-over between the two.
#include "front/sdl/host_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace sdl {
namespace {

// scan and ascii default to 0 and are compared only for kType cases.
struct PressCase {
  const char* what;
  SDL_Keycode key;
  uint16_t mod;
  HostAction action;
  uint8_t scan = 0;
  uint8_t ascii = 0;
};

// The keysym is zero-filled so that only sym and mod carry values.
SDL_Keysym Keysym(SDL_Keycode key, uint16_t mod) {
  SDL_Keysym keysym{};
  keysym.sym = key;
  keysym.mod = mod;
  return keysym;
}

// Grey keys such as the arrows, Home, PgDn and Del store ASCII E0h with their scan code, while
// keypad keys without NumLock store 00h. Shift leaves an arrow unchanged, but Ctrl and Alt give
// other scan codes (Ctrl+Right 74h, Alt+Left 9Bh). Ctrl+Pause stores 00h/00h. Letters, Space and
// NumLock keypad digits give kNone because they arrive through Text. Alt+Enter, Print Screen,
// Ctrl+F12, Scroll Lock and Ctrl+F11 are host actions, not keystrokes.
TEST(HostKeys, KeyPressesTypeWhatAPcBiosStores) {
  constexpr HostAction kType = HostAction::kType;
  constexpr HostAction kNone = HostAction::kNone;
  const std::vector<PressCase> cases = {
      {"Left", SDLK_LEFT, KMOD_NONE, kType, 0x4B, 0xE0},
      {"Right", SDLK_RIGHT, KMOD_NONE, kType, 0x4D, 0xE0},
      {"Up", SDLK_UP, KMOD_NONE, kType, 0x48, 0xE0},
      {"Down", SDLK_DOWN, KMOD_NONE, kType, 0x50, 0xE0},
      {"Shift+Right is Right", SDLK_RIGHT, KMOD_LSHIFT, kType, 0x4D, 0xE0},
      {"Ctrl+Right", SDLK_RIGHT, KMOD_LCTRL, kType, 0x74, 0xE0},
      {"Alt+Left", SDLK_LEFT, KMOD_LALT, kType, 0x9B, 0x00},
      {"Home", SDLK_HOME, KMOD_NONE, kType, 0x47, 0xE0},
      {"PgDn", SDLK_PAGEDOWN, KMOD_NONE, kType, 0x51, 0xE0},
      {"Del", SDLK_DELETE, KMOD_NONE, kType, 0x53, 0xE0},
      {"keypad 6 without NumLock", SDLK_KP_6, KMOD_NONE, kType, 0x4D, 0x00},
      {"keypad 6 with NumLock: text", SDLK_KP_6, KMOD_NUM, kNone},
      {"keypad . without NumLock", SDLK_KP_PERIOD, KMOD_NONE, kType, 0x53, 0x00},
      {"Esc", SDLK_ESCAPE, KMOD_NONE, kType, 0x01, 0x1B},
      {"Enter", SDLK_RETURN, KMOD_NONE, kType, 0x1C, 0x0D},
      {"keypad Enter", SDLK_KP_ENTER, KMOD_NONE, kType, 0x1C, 0x0D},
      {"Ctrl+Enter", SDLK_RETURN, KMOD_RCTRL, kType, 0x1C, 0x0A},
      {"Backspace", SDLK_BACKSPACE, KMOD_NONE, kType, 0x0E, 0x08},
      {"Tab", SDLK_TAB, KMOD_NONE, kType, 0x0F, 0x09},
      {"Shift+Tab", SDLK_TAB, KMOD_RSHIFT, kType, 0x0F, 0x00},
      {"F1", SDLK_F1, KMOD_NONE, kType, 0x3B, 0x00},
      {"F10", SDLK_F10, KMOD_NONE, kType, 0x44, 0x00},
      {"F11", SDLK_F11, KMOD_NONE, kType, 0x85, 0x00},
      {"F12", SDLK_F12, KMOD_NONE, kType, 0x86, 0x00},
      {"Shift+F1", SDLK_F1, KMOD_LSHIFT, kType, 0x54, 0x00},
      {"Ctrl+F10", SDLK_F10, KMOD_LCTRL, kType, 0x67, 0x00},
      {"Alt+F4", SDLK_F4, KMOD_LALT, kType, 0x6B, 0x00},
      {"Shift+F12", SDLK_F12, KMOD_LSHIFT, kType, 0x88, 0x00},
      {"Alt+F11", SDLK_F11, KMOD_LALT, kType, 0x8B, 0x00},
      {"Ctrl+C", SDLK_c, KMOD_LCTRL, kType, 0x2E, 0x03},
      {"Ctrl+Shift+C", SDLK_c, KMOD_LCTRL | KMOD_LSHIFT, kType, 0x2E, 0x03},
      {"Ctrl+A", SDLK_a, KMOD_RCTRL, kType, 0x1E, 0x01},
      {"Ctrl+Z", SDLK_z, KMOD_LCTRL, kType, 0x2C, 0x1A},
      {"Alt+X", SDLK_x, KMOD_LALT, kType, 0x2D, 0x00},
      {"Alt+1", SDLK_1, KMOD_LALT, kType, 0x78, 0x00},
      {"Alt+0", SDLK_0, KMOD_LALT, kType, 0x81, 0x00},
      {"Alt+=", SDLK_EQUALS, KMOD_LALT, kType, 0x83, 0x00},
      {"Ctrl+Pause is Ctrl-Break", SDLK_PAUSE, KMOD_LCTRL, kType, 0x00, 0x00},
      {"a letter arrives as text", SDLK_k, KMOD_NONE, kNone},
      {"a shifted letter arrives as text", SDLK_k, KMOD_LSHIFT, kNone},
      {"AltGr characters arrive as text", SDLK_q, KMOD_RALT, kNone},
      {"Space arrives as text", SDLK_SPACE, KMOD_NONE, kNone},
      {"Pause alone is not buffered", SDLK_PAUSE, KMOD_NONE, kNone},
      {"Shift alone", SDLK_LSHIFT, KMOD_LSHIFT, kNone},
      {"Alt+Enter", SDLK_RETURN, KMOD_LALT, HostAction::kToggleFullscreen},
      {"Alt+keypad Enter", SDLK_KP_ENTER, KMOD_RALT, HostAction::kToggleFullscreen},
      {"Print Screen", SDLK_PRINTSCREEN, KMOD_NONE, HostAction::kScreenshot},
      {"Ctrl+F12", SDLK_F12, KMOD_LCTRL, HostAction::kScreenshot},
      {"Scroll Lock", SDLK_SCROLLLOCK, KMOD_NONE, HostAction::kToggleRecording},
      {"Ctrl+F11", SDLK_F11, KMOD_RCTRL, HostAction::kToggleRecording},
  };
  // A fresh mapper for each case keeps swallowing state from carrying over from earlier cases.
  for (const PressCase& c : cases) {
    KeyboardMapper mapper;
    // false marks a first press, not a repeat.
    const HostKey key = mapper.KeyDown(Keysym(c.key, c.mod), false);
    EXPECT_EQ(key.action, c.action) << c.what;
    // Keystroke fields are compared only when a key is typed.
    if (c.action != HostAction::kType) continue;
    EXPECT_EQ(key.keystroke.scan, c.scan) << c.what;
    EXPECT_EQ(key.keystroke.ascii, c.ascii) << c.what;
  }
}

// The scan code follows the US layout: 'K' and 'k' both give 25h. A non-ASCII UTF-8 character or a
// string of more than one character types nothing.
TEST(HostKeys, TextTypesItsCharacterWithItsUsScanCode) {
  struct TextCase {
    const char* text;
    bool typed;
    uint8_t scan = 0;
    uint8_t ascii = 0;
  };
  const std::vector<TextCase> cases = {
      {"K", true, 0x25, 'K'}, {"M", true, 0x32, 'M'}, {"k", true, 0x25, 'k'},
      {"7", true, 0x08, '7'}, {" ", true, 0x39, ' '}, {"~", true, 0x29, '~'},
      {"\xC3\xA9", false},  // not ASCII
      {"ab", false},        // an input method's whole word
  };
  for (const TextCase& c : cases) {
    KeyboardMapper mapper;
    const std::optional<machine::Keystroke> key = mapper.Text(c.text);
    ASSERT_EQ(key.has_value(), c.typed) << c.text;
    if (!key) continue;
    EXPECT_EQ(key->scan, c.scan) << c.text;
    EXPECT_EQ(key->ascii, c.ascii) << c.text;
  }
}

TEST(HostKeys, TextAfterAKeyThatTypedIsSwallowed) {
  KeyboardMapper mapper;
  // Alt+K types Alt-K; X11 then sends "k" as text.
  EXPECT_EQ(mapper.KeyDown(Keysym(SDLK_k, KMOD_LALT), false).action, HostAction::kType);
  // Text that follows a KeyDown which typed a key is dropped, so Alt+K is not typed a second time
  // as 'k'.
  EXPECT_FALSE(mapper.Text("k"));
  // A plain K then arrives as text again.
  EXPECT_EQ(mapper.KeyDown(Keysym(SDLK_k, KMOD_LSHIFT), false).action, HostAction::kNone);
  EXPECT_TRUE(mapper.Text("K"));
}

TEST(HostKeys, HeldDownHostKeysActOnce) {
  KeyboardMapper mapper;
  // The second argument marks a repeat; on a repeat, fullscreen, screenshot and recording give
  // kNone, so holding the key acts once.
  EXPECT_EQ(mapper.KeyDown(Keysym(SDLK_RETURN, KMOD_LALT), true).action, HostAction::kNone);
  EXPECT_EQ(mapper.KeyDown(Keysym(SDLK_PRINTSCREEN, KMOD_NONE), true).action, HostAction::kNone);
  EXPECT_EQ(mapper.KeyDown(Keysym(SDLK_SCROLLLOCK, KMOD_NONE), true).action, HostAction::kNone);
  // A held PC key repeats, as the keyboard's typematic repeat would.
  EXPECT_EQ(mapper.KeyDown(Keysym(SDLK_RIGHT, KMOD_NONE), true).action, HostAction::kType);
}

}  // namespace
}  // namespace sdl
