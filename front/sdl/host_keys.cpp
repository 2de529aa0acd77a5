/*
 * Turns an SDL key press into a window action or a BIOS keystroke by trying, in order, the
 * window's shortcuts, Ctrl+Pause, the named-key table and Ctrl or left-Alt character combinations;
 * anything else gives kNone and is left to Text. KeyDown stores in swallow_text_ whether it
 * produced any action. Text then drops the text event SDL sends for that same press.
 */
#include "front/sdl/host_keys.h"

#include <array>
#include <cstring>
#include <string_view>

#include "host/keys/key_press.h"
#include "host/keys/keys.h"

namespace sdl {
namespace {

struct NamedHostKey {
  SDL_Keycode key;
  const char* name;  // in the shared key table
  bool keypad;       // the keypad's copy of a grey key: ASCII 00h instead of E0h
};

// Keypad digits name the grey keys they double; keypad Enter counts as the main Enter, not a
// keypad copy.
constexpr std::array<NamedHostKey, 37> kNamedKeys{{
    {SDLK_LEFT, "Left", false},      {SDLK_RIGHT, "Right", false},
    {SDLK_UP, "Up", false},          {SDLK_DOWN, "Down", false},
    {SDLK_HOME, "Home", false},      {SDLK_END, "End", false},
    {SDLK_PAGEUP, "PgUp", false},    {SDLK_PAGEDOWN, "PgDn", false},
    {SDLK_INSERT, "Ins", false},     {SDLK_DELETE, "Del", false},
    {SDLK_ESCAPE, "Esc", false},     {SDLK_RETURN, "Enter", false},
    {SDLK_KP_ENTER, "Enter", false}, {SDLK_BACKSPACE, "Backspace", false},
    {SDLK_TAB, "Tab", false},        {SDLK_F1, "F1", false},
    {SDLK_F2, "F2", false},          {SDLK_F3, "F3", false},
    {SDLK_F4, "F4", false},          {SDLK_F5, "F5", false},
    {SDLK_F6, "F6", false},          {SDLK_F7, "F7", false},
    {SDLK_F8, "F8", false},          {SDLK_F9, "F9", false},
    {SDLK_F10, "F10", false},        {SDLK_F11, "F11", false},
    {SDLK_F12, "F12", false},        {SDLK_KP_4, "Left", true},
    {SDLK_KP_6, "Right", true},      {SDLK_KP_8, "Up", true},
    {SDLK_KP_2, "Down", true},       {SDLK_KP_7, "Home", true},
    {SDLK_KP_1, "End", true},        {SDLK_KP_9, "PgUp", true},
    {SDLK_KP_3, "PgDn", true},       {SDLK_KP_0, "Ins", true},
    {SDLK_KP_PERIOD, "Del", true},
}};

const NamedHostKey* FindNamed(SDL_Keycode key) {
  for (const NamedHostKey& named : kNamedKeys) {
    if (named.key == key) return &named;
  }
  return nullptr;
}

// SDL numbers the keypad keys from divide to period in one unbroken range.
bool IsKeypad(SDL_Keycode key) {
  return key >= SDLK_KP_DIVIDE && key <= SDLK_KP_PERIOD;
}

// Only the left Alt counts as Alt, so AltGr characters still arrive as text.
host::HeldModifiers Held(uint16_t mod) {
  return {(mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_LALT) != 0};
}

// A name or combination the shared table cannot type gives kNone.
HostKey Type(std::optional<machine::Keystroke> keystroke) {
  if (!keystroke) return {};
  return {HostAction::kType, *keystroke};
}

}  // namespace

HostKey KeyboardMapper::KeyDown(const SDL_Keysym& key, bool repeat) {
  const uint16_t mod = key.mod;
  const SDL_Keycode code = key.sym;
  HostKey result;
  // Shortcuts act only on the first press; a repeat gives kNone, which also leaves the following
  // text unswallowed.
  if ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && (mod & KMOD_ALT) != 0) {
    result.action = repeat ? HostAction::kNone : HostAction::kToggleFullscreen;
  } else if (code == SDLK_PRINTSCREEN || (code == SDLK_F12 && (mod & KMOD_CTRL) != 0)) {
    result.action = repeat ? HostAction::kNone : HostAction::kScreenshot;
  } else if (code == SDLK_SCROLLLOCK || (code == SDLK_F11 && (mod & KMOD_CTRL) != 0)) {
    result.action = repeat ? HostAction::kNone : HostAction::kToggleRecording;
  } else if (code == SDLK_PAUSE && (mod & KMOD_CTRL) != 0) {
    result = Type(host::KeyByName("Ctrl-Break"));
  } else if (const NamedHostKey* named = FindNamed(code);
             named != nullptr && !(named->keypad && (mod & KMOD_NUM) != 0)) {
    result = Type(host::KeyPress(named->name, Held(mod), named->keypad));
  } else if (code >= 0 && code < 0x80 && code > ' ' && (mod & (KMOD_CTRL | KMOD_LALT)) != 0 &&
             !IsKeypad(code)) {
    // Ctrl and Alt with a character key give control and Alt codes.
    const char character = static_cast<char>(code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code);
    result = Type(host::KeyPress(std::string_view(&character, 1), Held(mod)));
  }
  // Any action, shortcuts included, swallows the next text event.
  swallow_text_ = result.action != HostAction::kNone;
  return result;
}

std::optional<machine::Keystroke> KeyboardMapper::Text(const char* utf8) {
  if (swallow_text_) return std::nullopt;
  // A multi-byte UTF-8 sequence has length above 1 and is ignored.
  if (std::strlen(utf8) != 1) return std::nullopt;  // not ASCII, or more than one character
  return host::KeyForCharacter(utf8[0]);
}

}  // namespace sdl
