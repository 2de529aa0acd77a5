// A key pressed on the host as the keystroke a PC's BIOS stores for it: the
// one rule every front with a real keyboard follows. A front maps only its own
// key events: which key of the shared table (host/keys/keys.h) it is, and
// which modifiers are held.
#pragma once

#include <optional>
#include <string_view>

#include "machine/pc.h"

namespace host {

struct HeldModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;  // the left Alt; AltGr types characters
};

// name: a name of the table ("Left", "F5", "Esc") or, for Ctrl and Alt, the
// character of a letter or top-row key ("K", "1"). As the BIOS does, Alt is
// checked first, then Ctrl, then Shift: the key takes the first modifier held
// where the table has that combination (Shift-Tab, Ctrl-Left, Alt-X), else it
// types alone (Shift with Left types Left). keypad: the keypad's copy of a grey
// key (Num Lock off), which stores 00h where the grey key stores E0h.
std::optional<machine::Keystroke> KeyPress(std::string_view name, HeldModifiers held,
                                           bool keypad = false);

}  // namespace host
