// The keys the fronts can type, as a real PC BIOS stores them in its type-ahead
// buffer (US layout, enhanced keyboard). One table for every front: the
// headless key script names keys with it, the window and web fronts map host
// keys onto it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "machine/pc.h"

namespace host {

// A named key: "Left", "Esc", "F5", "Ctrl-C", ... (exact case).
std::optional<machine::Keystroke> KeyByName(std::string_view name);

// One printable ASCII character (space to '~'), typed with Shift where the US
// layout needs it.
std::optional<machine::Keystroke> KeyForCharacter(char c);

// The names KeyByName knows, for messages and help, drawn from the table: in
// groups ("Left Right ...", "Ctrl- or Alt- before Left Right ...", ...), or
// all in one line, the groups separated by "; ".
const std::vector<std::string>& KeyNameGroups();
std::string KeyNames();

}  // namespace host
