// A pack folder for a test: a copy of the built-in pack's sources, to run
// with --content as they are or edited.
#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// Copies the built-in sources (pages/, background.txt, credits.txt,
// font.txt, logo.png) into folder, which is created.
void CopyBuiltInPack(const std::filesystem::path& folder);

// Replaces the first `from` in the file with `to`; fails the test when the
// file does not hold it.
void EditFile(const std::filesystem::path& file, const std::string& from, const std::string& to);

}  // namespace testsupport
