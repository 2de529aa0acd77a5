// Browser keys onto the shared key table: see dom_keys.h.
#include "front/web/dom_keys.h"

#include <array>
#include <utility>

#include "host/keys/key_press.h"
#include "host/keys/keys.h"

namespace web {

namespace {

// KeyboardEvent.key values of the keys without a character, with their names
// in the table.
constexpr std::array<std::pair<std::string_view, std::string_view>, 26> kNamedKeys{{
    {"ArrowLeft", "Left"},
    {"ArrowRight", "Right"},
    {"ArrowUp", "Up"},
    {"ArrowDown", "Down"},
    {"Home", "Home"},
    {"End", "End"},
    {"PageUp", "PgUp"},
    {"PageDown", "PgDn"},
    {"Insert", "Ins"},
    {"Delete", "Del"},
    {"Escape", "Esc"},
    {"Enter", "Enter"},
    {"Backspace", "Backspace"},
    {"Tab", "Tab"},
    {"F1", "F1"},
    {"F2", "F2"},
    {"F3", "F3"},
    {"F4", "F4"},
    {"F5", "F5"},
    {"F6", "F6"},
    {"F7", "F7"},
    {"F8", "F8"},
    {"F9", "F9"},
    {"F10", "F10"},
    {"F11", "F11"},
    {"F12", "F12"},
}};

std::string_view TableName(std::string_view key) {
  for (const auto& [dom, name] : kNamedKeys) {
    if (dom == key) return name;
  }
  return {};
}

// The character of a letter or top-row key as printed on a US keyboard
// ("KeyK" 'K', "Digit1" '1', "Minus" '-'), for Ctrl and Alt combinations,
// whose KeyboardEvent.key depends on the layout and the system; else 0.
char UsKeyCharacter(std::string_view code) {
  if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z')
    return code[3];
  if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9')
    return code[5];
  if (code == "Minus") return '-';
  if (code == "Equal") return '=';
  return 0;
}

}  // namespace

std::optional<machine::Keystroke> KeystrokeForDomKey(const DomKey& press) {
  // Ctrl with Pause is "Cancel" in most browsers.
  if (press.ctrl && (press.key == "Pause" || press.key == "Cancel")) {
    return host::KeyByName("Ctrl-Break");
  }
  const host::HeldModifiers held{press.shift, press.ctrl, press.alt};
  if (const std::string_view name = TableName(press.key); !name.empty()) {
    return host::KeyPress(name, held, press.code.starts_with("Numpad"));
  }
  if (press.ctrl || press.alt) {
    const char c = UsKeyCharacter(press.code);
    if (c == 0) return std::nullopt;
    return host::KeyPress(std::string_view(&c, 1), held);
  }
  if (press.key.size() == 1) return host::KeyForCharacter(press.key[0]);
  return std::nullopt;
}

}  // namespace web
