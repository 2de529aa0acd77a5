// A browser's key press as the keystroke a PC's BIOS would store for it, by
// the same rules as the window front, through the key table every front
// shares (host/keys/keys.h).
//
// Printable characters are what the user typed on whatever layout ('K' is 75
// everywhere), with the scan code of that character on a US keyboard. Keys
// without a character (arrows, function keys, Esc, Enter, ...) and
// combinations with Ctrl or Alt are named for the shared table and typed by
// the shared rule for modifiers (host/keys/key_press.h).
#pragma once

#include <optional>
#include <string_view>

#include "machine/pc.h"

namespace web {

struct DomKey {
  std::string_view key;   // KeyboardEvent.key: "ArrowLeft", "Escape", "m", "M", " ", ...
  std::string_view code;  // KeyboardEvent.code: the physical key, "Numpad4", "KeyM", ...
  bool shift = false;
  bool ctrl = false;  // without AltGr
  bool alt = false;   // without AltGr
};

// Nothing for keys the PC's keyboard has no keystroke for.
std::optional<machine::Keystroke> KeystrokeForDomKey(const DomKey& press);

}  // namespace web
