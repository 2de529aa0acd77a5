#include "front/common/keys.h"

#include <array>
#include <cstdint>

namespace front {
namespace {

struct NamedKey {
  std::string_view name;
  machine::Keystroke key;
};

// The grey keys of an enhanced keyboard (arrows and the block above them)
// carry E0h in the ASCII byte, alone and with Ctrl; with Alt, 0. Function
// keys and Ctrl-Break carry 0. F11 and F12 exist only as enhanced codes.
constexpr std::array<NamedKey, 55> kNamedKeys{{
    {"Left", {0x4B, 0xE0}},
    {"Right", {0x4D, 0xE0}},
    {"Up", {0x48, 0xE0}},
    {"Down", {0x50, 0xE0}},
    {"Home", {0x47, 0xE0}},
    {"End", {0x4F, 0xE0}},
    {"PgUp", {0x49, 0xE0}},
    {"PgDn", {0x51, 0xE0}},
    {"Ins", {0x52, 0xE0}},
    {"Del", {0x53, 0xE0}},
    {"Esc", {0x01, 0x1B}},
    {"Enter", {0x1C, 0x0D}},
    {"Space", {0x39, 0x20}},
    {"Tab", {0x0F, 0x09}},
    {"Backspace", {0x0E, 0x08}},
    {"F1", {0x3B, 0x00}},
    {"F2", {0x3C, 0x00}},
    {"F3", {0x3D, 0x00}},
    {"F4", {0x3E, 0x00}},
    {"F5", {0x3F, 0x00}},
    {"F6", {0x40, 0x00}},
    {"F7", {0x41, 0x00}},
    {"F8", {0x42, 0x00}},
    {"F9", {0x43, 0x00}},
    {"F10", {0x44, 0x00}},
    {"F11", {0x85, 0x00}},
    {"F12", {0x86, 0x00}},
    {"Ctrl-Break", {0x00, 0x00}},
    {"Shift-Tab", {0x0F, 0x00}},
    {"Ctrl-Tab", {0x94, 0x00}},
    {"Ctrl-Enter", {0x1C, 0x0A}},
    {"Ctrl-Backspace", {0x0E, 0x7F}},
    {"Alt-Backspace", {0x0E, 0x00}},
    {"Alt-Esc", {0x01, 0x00}},
    {"Ctrl-Left", {0x73, 0xE0}},
    {"Ctrl-Right", {0x74, 0xE0}},
    {"Ctrl-Up", {0x8D, 0xE0}},
    {"Ctrl-Down", {0x91, 0xE0}},
    {"Ctrl-Home", {0x77, 0xE0}},
    {"Ctrl-End", {0x75, 0xE0}},
    {"Ctrl-PgUp", {0x84, 0xE0}},
    {"Ctrl-PgDn", {0x76, 0xE0}},
    {"Ctrl-Ins", {0x92, 0xE0}},
    {"Ctrl-Del", {0x93, 0xE0}},
    {"Alt-Left", {0x9B, 0x00}},
    {"Alt-Right", {0x9D, 0x00}},
    {"Alt-Up", {0x98, 0x00}},
    {"Alt-Down", {0xA0, 0x00}},
    {"Alt-Home", {0x97, 0x00}},
    {"Alt-End", {0x9F, 0x00}},
    {"Alt-PgUp", {0x99, 0x00}},
    {"Alt-PgDn", {0xA1, 0x00}},
    {"Alt-Ins", {0xA2, 0x00}},
    {"Alt-Del", {0xA3, 0x00}},
}};

// Function keys with a modifier: the scan codes of F1 and F11; F2-F10 and F12
// follow them.
struct ModifiedFunctionKeys {
  std::string_view prefix;
  uint8_t f1;
  uint8_t f11;
};

constexpr std::array<ModifiedFunctionKeys, 3> kModifiedFunctionKeys{{
    {"Shift-", 0x54, 0x87},
    {"Ctrl-", 0x5E, 0x89},
    {"Alt-", 0x68, 0x8B},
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

// "F1".."F12": 1 to 12; else 0.
int FunctionKeyNumber(std::string_view name) {
  if (name.size() < 2 || name.size() > 3 || name[0] != 'F') return 0;
  int n = 0;
  for (char c : name.substr(1)) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return name[1] != '0' && n >= 1 && n <= 12 ? n : 0;
}

// Shift-, Ctrl- or Alt- with a function key; Ctrl- or Alt- with a capital
// letter (control codes 1-26, Alt codes without ASCII); Alt- with a key of the
// top row from 1 to = (scan codes 78h-83h).
std::optional<machine::Keystroke> ModifiedKey(std::string_view name) {
  for (const ModifiedFunctionKeys& keys : kModifiedFunctionKeys) {
    if (!name.starts_with(keys.prefix)) continue;
    const std::string_view rest = name.substr(keys.prefix.size());
    if (const int n = FunctionKeyNumber(rest)) {
      return machine::Keystroke{static_cast<uint8_t>(n <= 10 ? keys.f1 + n - 1 : keys.f11 + n - 11),
                                0};
    }
    if (rest.size() != 1 || keys.prefix == "Shift-") return std::nullopt;
    const char c = rest[0];
    if (c >= 'A' && c <= 'Z') {
      const uint8_t scan = KeyForCharacter(c)->scan;
      return machine::Keystroke{scan,
                                static_cast<uint8_t>(keys.prefix == "Ctrl-" ? c - 'A' + 1 : 0)};
    }
    const size_t top_row = std::string_view("1234567890-=").find(c);
    if (keys.prefix == "Alt-" && top_row != std::string_view::npos) {
      return machine::Keystroke{static_cast<uint8_t>(0x78 + top_row), 0};
    }
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::optional<machine::Keystroke> KeyByName(std::string_view name) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == name) return named.key;
  }
  return ModifiedKey(name);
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
  return "Left Right Up Down Home End PgUp PgDn Ins Del Esc Enter Space Tab Backspace F1..F12 "
         "Ctrl-Break; Shift-, Ctrl- or Alt- before F1..F12, Ctrl- or Alt- before the grey keys "
         "and A..Z (Ctrl-C, Alt-X), Alt- before 1..0 - =, Shift-Tab";
}

}  // namespace front
