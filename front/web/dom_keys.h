// A browser's key press as the keystroke a PC's BIOS would store for it,
// through the key table every front shares (front/common/keys.h).
#pragma once

#include <optional>
#include <string_view>

#include "machine/pc.h"

namespace web {

// key: KeyboardEvent.key ("ArrowLeft", "Escape", "F5", "m", "M", " ", ...).
// ctrl, alt: the modifiers held (alt also for the Meta key). Keys the PC's
// keyboard has no keystroke for, and Alt and Ctrl combinations other than
// Ctrl-C and Ctrl-Break, give nothing: they belong to the browser.
std::optional<machine::Keystroke> KeystrokeForDomKey(std::string_view key, bool ctrl, bool alt);

}  // namespace web
