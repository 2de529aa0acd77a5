// Browser keys onto the shared key table: see dom_keys.h.
#include "front/web/dom_keys.h"

#include <array>
#include <utility>

#include "front/common/keys.h"

namespace web {

namespace {

// KeyboardEvent.key values whose key has another name in the table. Enter,
// Tab, Backspace and F1 to F12 have the same name in both.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kRenamed{{
    {"ArrowLeft", "Left"},
    {"ArrowRight", "Right"},
    {"ArrowUp", "Up"},
    {"ArrowDown", "Down"},
    {"Escape", "Esc"},
}};

constexpr std::array<std::string_view, 15> kSameName{"Enter", "Tab", "Backspace", "F1",  "F2",
                                                     "F3",    "F4",  "F5",        "F6",  "F7",
                                                     "F8",    "F9",  "F10",       "F11", "F12"};

}  // namespace

std::optional<machine::Keystroke> KeystrokeForDomKey(std::string_view key, bool ctrl, bool alt) {
  if (alt) return std::nullopt;
  if (ctrl) {
    if (key == "c" || key == "C") return front::KeyByName("Ctrl-C");
    // Ctrl with Pause gives "Cancel" in most browsers.
    if (key == "Cancel" || key == "Pause") return front::KeyByName("Ctrl-Break");
    return std::nullopt;
  }
  if (key.size() == 1) return front::KeyForCharacter(key[0]);
  for (const auto& [dom, name] : kRenamed) {
    if (key == dom) return front::KeyByName(name);
  }
  for (std::string_view name : kSameName) {
    if (key == name) return front::KeyByName(name);
  }
  return std::nullopt;
}

}  // namespace web
