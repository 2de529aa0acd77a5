#include "front/common/keys.h"

#include <array>
#include <cstdint>

namespace front {
namespace {

struct NamedKey {
  std::string_view name;
  machine::Keystroke key;
};

// The grey arrow keys of an enhanced keyboard carry E0h in the ASCII byte;
// function keys and Ctrl-Break carry 0. F11 and F12 exist only as enhanced
// codes.
constexpr std::array<NamedKey, 23> kNamedKeys{{
    {"Left", {0x4B, 0xE0}},   {"Right", {0x4D, 0xE0}},      {"Up", {0x48, 0xE0}},
    {"Down", {0x50, 0xE0}},   {"Esc", {0x01, 0x1B}},        {"Enter", {0x1C, 0x0D}},
    {"Space", {0x39, 0x20}},  {"Tab", {0x0F, 0x09}},        {"Backspace", {0x0E, 0x08}},
    {"F1", {0x3B, 0x00}},     {"F2", {0x3C, 0x00}},         {"F3", {0x3D, 0x00}},
    {"F4", {0x3E, 0x00}},     {"F5", {0x3F, 0x00}},         {"F6", {0x40, 0x00}},
    {"F7", {0x41, 0x00}},     {"F8", {0x42, 0x00}},         {"F9", {0x43, 0x00}},
    {"F10", {0x44, 0x00}},    {"F11", {0x85, 0x00}},        {"F12", {0x86, 0x00}},
    {"Ctrl-C", {0x2E, 0x03}}, {"Ctrl-Break", {0x00, 0x00}},
}};

// US layout: each row of keys from its first scan code, unshifted and shifted.
struct KeyRow {
  uint8_t first_scan;
  std::string_view plain;
  std::string_view shifted;
};

constexpr std::array<KeyRow, 5> kKeyRows{{
    {0x02, "1234567890-=", "!@#$%^&*()_+"},
    {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
    {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
    {0x39, " ", " "},
}};

}  // namespace

std::optional<machine::Keystroke> KeyByName(std::string_view name) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == name) return named.key;
  }
  return std::nullopt;
}

std::optional<machine::Keystroke> KeyForCharacter(char c) {
  for (const KeyRow& row : kKeyRows) {
    for (std::string_view keys : {row.plain, row.shifted}) {
      const size_t at = keys.find(c);
      if (at != std::string_view::npos) {
        return machine::Keystroke{static_cast<uint8_t>(row.first_scan + at),
                                  static_cast<uint8_t>(c)};
      }
    }
  }
  return std::nullopt;
}

std::string_view KeyNames() {
  return "Left Right Up Down Esc Enter Space Tab Backspace F1..F12 Ctrl-C Ctrl-Break";
}

}  // namespace front
