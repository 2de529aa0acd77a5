#include "host/keys/keys.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace host {
namespace {

struct NamedKey {
  std::string_view name;
  machine::Keystroke key;
};

// The grey keys of an enhanced keyboard (arrows and the block above them)
// carry E0h in the ASCII byte, alone and with Ctrl; with Alt, 0. Ctrl-Break
// carries 0.
constexpr auto kNamedKeys = std::to_array<NamedKey>({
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
});

// Function keys, alone and with a modifier: the scan codes of F1 and F11;
// F2-F10 and F12 follow them. They carry 0; F11 and F12 exist only as
// enhanced codes.
struct FunctionKeys {
  std::string_view prefix;
  uint8_t f1;
  uint8_t f11;
};

constexpr std::array<FunctionKeys, 4> kFunctionKeys{{
    {"", 0x3B, 0x85},
    {"Shift-", 0x54, 0x87},
    {"Ctrl-", 0x5E, 0x89},
    {"Alt-", 0x68, 0x8B},
}};
constexpr std::string_view kFunctionKeyNames = "F1..F12";

// Ctrl and Alt with a capital letter: control codes 1-26, Alt codes without
// ASCII.
constexpr std::array<std::string_view, 2> kLetterPrefixes{"Ctrl-", "Alt-"};
// Alt with a key of the top row, from 1 to =: scan codes 78h-83h.
constexpr std::string_view kAltTopRowPrefix = "Alt-";
constexpr std::string_view kTopRow = "1234567890-=";
constexpr uint8_t kAltTopRowFirstScan = 0x78;

// The modifiers in the order lists name them.
constexpr std::array<std::string_view, 3> kModifierPrefixes{"Shift-", "Ctrl-", "Alt-"};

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

// A function key, alone or with a modifier; Ctrl- or Alt- with a capital
// letter; Alt- with a key of the top row.
std::optional<machine::Keystroke> FamilyKey(std::string_view name) {
  for (const FunctionKeys& keys : kFunctionKeys) {
    if (!name.starts_with(keys.prefix)) continue;
    if (const int n = FunctionKeyNumber(name.substr(keys.prefix.size()))) {
      return machine::Keystroke{static_cast<uint8_t>(n <= 10 ? keys.f1 + n - 1 : keys.f11 + n - 11),
                                0};
    }
  }
  if (name.size() < 2) return std::nullopt;
  const char c = name.back();
  const std::string_view prefix = name.substr(0, name.size() - 1);
  if (c >= 'A' && c <= 'Z' &&
      std::find(kLetterPrefixes.begin(), kLetterPrefixes.end(), prefix) != kLetterPrefixes.end()) {
    return machine::Keystroke{KeyForCharacter(c)->scan,
                              static_cast<uint8_t>(prefix == "Ctrl-" ? c - 'A' + 1 : 0)};
  }
  const size_t top_row = kTopRow.find(c);
  if (prefix == kAltTopRowPrefix && top_row != std::string_view::npos) {
    return machine::Keystroke{static_cast<uint8_t>(kAltTopRowFirstScan + top_row), 0};
  }
  return std::nullopt;
}

template <typename Names>
std::string Join(const Names& names, std::string_view separator) {
  std::string text;
  for (std::string_view name : names) {
    if (!text.empty()) text += separator;
    text += name;
  }
  return text;
}

// "Ctrl-", "Shift- or Ctrl-", "Shift-, Ctrl- or Alt-".
template <typename Prefixes>
std::string Alternatives(const Prefixes& prefixes) {
  std::string text;
  for (size_t i = 0; i < prefixes.size(); ++i) {
    if (i > 0) text += i + 1 == prefixes.size() ? " or " : ", ";
    text += prefixes[i];
  }
  return text;
}

// Every name the table knows, in groups: the keys alone; the combinations of
// a key that has no name alone (Ctrl-Break); each set of modifiers before the
// keys that take it; the families.
std::vector<std::string> ListKeyNames() {
  std::vector<std::string_view> alone{}, other_combinations;
  for (const NamedKey& key : kNamedKeys) {
    if (key.name.find('-') == std::string_view::npos) alone.push_back(key.name);
  }
  std::vector<unsigned> modifier_bits(alone.size());  // bit i: kModifierPrefixes[i]
  for (const NamedKey& key : kNamedKeys) {
    const size_t dash = key.name.find('-');
    if (dash == std::string_view::npos) continue;
    const auto base = std::find(alone.begin(), alone.end(), key.name.substr(dash + 1));
    const auto modifier =
        std::find(kModifierPrefixes.begin(), kModifierPrefixes.end(), key.name.substr(0, dash + 1));
    if (base == alone.end()) {
      other_combinations.push_back(key.name);
    } else {
      modifier_bits[base - alone.begin()] |= 1u << (modifier - kModifierPrefixes.begin());
    }
  }
  std::vector<std::string> groups{Join(alone, " ") + " " + std::string(kFunctionKeyNames) + " " +
                                  Join(other_combinations, " ")};
  for (size_t i = 0; i < alone.size(); ++i) {
    const unsigned bits = modifier_bits[i];
    if (bits == 0 || std::find(modifier_bits.begin(), modifier_bits.begin() + i, bits) !=
                         modifier_bits.begin() + i) {
      continue;  // none, or a set already listed
    }
    std::vector<std::string_view> prefixes, keys;
    for (size_t m = 0; m < kModifierPrefixes.size(); ++m) {
      if ((bits & (1u << m)) != 0) prefixes.push_back(kModifierPrefixes[m]);
    }
    for (size_t j = i; j < alone.size(); ++j) {
      if (modifier_bits[j] == bits) keys.push_back(alone[j]);
    }
    groups.push_back(Alternatives(prefixes) + " before " + Join(keys, " "));
  }
  std::vector<std::string_view> function_prefixes;
  for (const FunctionKeys& keys : kFunctionKeys) {
    if (!keys.prefix.empty()) function_prefixes.push_back(keys.prefix);
  }
  groups.push_back(Alternatives(function_prefixes) + " before " + std::string(kFunctionKeyNames));
  groups.push_back(Alternatives(kLetterPrefixes) + " before A..Z");
  std::string top_row;
  for (char c : kTopRow) (top_row += ' ') += c;
  groups.push_back(std::string(kAltTopRowPrefix) + " before" + top_row);
  return groups;
}

}  // namespace

std::optional<machine::Keystroke> KeyByName(std::string_view name) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == name) return named.key;
  }
  return FamilyKey(name);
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

const std::vector<std::string>& KeyNameGroups() {
  static const std::vector<std::string> groups = ListKeyNames();
  return groups;
}

std::string KeyNames() {
  return Join(KeyNameGroups(), "; ");
}

}  // namespace host
