/*
 * Decides whether DOS can take a file name as typed and, when it cannot, builds the short form a
 * DOS emulator shows for it. DosShortName splits the name at its last dot and tests both parts
 * with TypedAsIs against the 8.3 limits. When either part fails, it builds the short form from the
 * Shortened parts.
 */
#include "ship/dos_name.h"

#include <cctype>
#include <string_view>

namespace ship {

namespace {

bool InDosSet(unsigned char c) {
  return std::isalnum(c) ||
         std::string_view("!#$%&'()-@^_`{}~").find(char(c)) != std::string_view::npos;
}

// The part's characters in DOS's set, upper case; others dropped (spaces,
// dots) or made '_', as Windows and DOS emulators make short names.
std::string Shortened(std::string_view part) {
  std::string out;
  for (unsigned char c : part) {
    if (c == ' ' || c == '.') continue;
    // Bytes 80h and up become '_' even when std::isalnum accepts them under some locale.
    out += InDosSet(c) && c < 0x80 ? char(std::toupper(c)) : '_';
  }
  return out;
}

bool TypedAsIs(std::string_view part, size_t limit) {
  if (part.size() > limit) return false;
  for (unsigned char c : part)
    if (!InDosSet(c) || c >= 0x80) return false;
  return true;
}

}  // namespace

std::optional<std::string> DosShortName(const std::string& file_name) {
  // With no dot, dot is npos, so the name is the whole string and the extension is empty.
  const size_t dot = file_name.rfind('.');
  const std::string_view name = std::string_view(file_name).substr(0, dot);
  const std::string_view extension =
      dot == std::string::npos ? std::string_view() : std::string_view(file_name).substr(dot + 1);
  // An empty name, as in ".profile", always gets a short form: "~1.PRO".
  if (!name.empty() && TypedAsIs(name, 8) && TypedAsIs(extension, 3)) return std::nullopt;
  // Six characters leave room for "~1" within eight: "Starfall 2026" gives "STARFALL2026", then
  // "STARFA~1".
  std::string base = Shortened(name).substr(0, 6);
  std::string short_name = base + "~1";
  const std::string short_extension = Shortened(extension).substr(0, 3);
  if (!short_extension.empty()) short_name += "." + short_extension;
  return short_name;
}

}  // namespace ship
