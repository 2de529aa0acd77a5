// The keys the fronts can type, as a real PC BIOS stores them in its type-ahead
// buffer (US layout, enhanced keyboard). One table for every front: the
// headless key script names keys with it, the window and web fronts map host
// keys onto it.
#pragma once

#include <optional>
#include <string_view>

#include "machine/pc.h"

namespace front {

// A named key: "Left", "Esc", "F5", "Ctrl-C", ... (exact case).
std::optional<machine::Keystroke> KeyByName(std::string_view name);

// One printable ASCII character (space to '~'), typed with Shift where the US
// layout needs it.
std::optional<machine::Keystroke> KeyForCharacter(char c);

// The names KeyByName knows, space-separated, for messages and help.
std::string_view KeyNames();

}  // namespace front
