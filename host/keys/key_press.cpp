/*
 * Turns a key name and the held modifiers into a keystroke. The prefixed name is tried first, with
 * Alt over Ctrl over Shift, and the bare name is the fallback.
 */
#include "host/keys/key_press.h"

#include <string>

#include "host/keys/keys.h"

namespace host {
namespace {

constexpr uint8_t kGreyKeyAscii = 0xE0;

std::string_view ModifierPrefix(HeldModifiers held) {
  if (held.alt) return "Alt-";
  if (held.ctrl) return "Ctrl-";
  if (held.shift) return "Shift-";
  return {};
}

}  // namespace

std::optional<machine::Keystroke> KeyPress(std::string_view name, HeldModifiers held, bool keypad) {
  const std::string_view prefix = ModifierPrefix(held);
  std::optional<machine::Keystroke> keystroke;
  if (!prefix.empty()) keystroke = KeyByName(std::string(prefix) + std::string(name));
  if (!keystroke) keystroke = KeyByName(name);
  // A name that maps to kGreyKeyAscii, pressed on the keypad, gets an ASCII byte of 0 instead.
  if (keystroke && keypad && keystroke->ascii == kGreyKeyAscii) keystroke->ascii = 0;
  return keystroke;
}

}  // namespace host
