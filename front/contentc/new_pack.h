// contentc --new: a starter pack a group edits into its own. It holds every
// source but font.txt (the built-in font, with every character of code page
// 437, stands in for it), the built-in logo.png to replace, and a README.txt
// on the source format; it passes every rule.
#pragma once

#include <filesystem>
#include <string>

namespace contentc {

// Writes the starter pack to `folder`, which must not exist yet or be an
// empty folder. The files go into a temporary folder beside it first, which
// is renamed into place once whole (into an empty folder, its files are moved
// in, and taken back should a move fail), so that no half-written pack is
// ever left. False with a one-line reason naming the folder on failure.
bool WriteStarterPack(const std::filesystem::path& folder, std::string& error);

}  // namespace contentc
