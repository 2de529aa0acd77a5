// Host keys as the PC's keyboard: what a key press in the window types into
// the BIOS type-ahead buffer, and the few keys the window keeps for itself.
//
// Printable characters come from SDL's text input, by what the user typed on
// whatever layout ('K' is 75 everywhere), with the scan code of that character
// on a US keyboard. Keys without a character (arrows, function keys, Esc,
// Enter, ...) and combinations with Ctrl or the left Alt come from the key
// press itself, named for the shared key table (host/keys/keys.h), which
// holds their BIOS codes, and typed by the shared rule for modifiers
// (host/keys/key_press.h). A press that types something that way also
// swallows the text SDL may send after it (Alt+K sends "k" on X11).
#pragma once

#include <cstdint>
#include <optional>

#include <SDL.h>

#include "machine/pc.h"

namespace sdl {

enum class HostAction {
  kNone,              // nothing: not a key of the PC, or one that arrives as text
  kType,              // keystroke goes to the PC
  kToggleFullscreen,  // Alt+Enter
  kScreenshot,        // Print Screen, Ctrl+F12
  kToggleRecording,   // Scroll Lock, Ctrl+F11
};

struct HostKey {
  HostAction action = HostAction::kNone;
  machine::Keystroke keystroke{};
};

class KeyboardMapper {
 public:
  HostKey KeyDown(const SDL_Keysym& key, bool repeat);
  // One SDL_TEXTINPUT event's UTF-8 text: a printable ASCII character types
  // its keystroke; anything else (or text swallowed after a key) nothing.
  std::optional<machine::Keystroke> Text(const char* utf8);

 private:
  bool swallow_text_ = false;
};

}  // namespace sdl
