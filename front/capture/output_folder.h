// Output folders that never show half-written, and that replace only what
// they wrote before: the folder is written whole as a temporary sibling,
// then put in place of the old one in one step (the kernel exchanges the two
// names), so that an error at any moment leaves the old folder as it was.
//
// A folder is ours to replace when it holds the marker file this rule writes
// into every folder it makes; anything else at the path is refused.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace capture {

// file name (relative, no "..") and content
using FolderFile = std::pair<std::string, std::string>;

// Writes files, and the marker, as the folder at path. marker names the
// marker file and its content says what wrote it. Returns "" or a one-line
// reason naming path; nothing is left behind on failure.
std::string WriteOutputFolder(const std::filesystem::path& path,
                              const std::vector<FolderFile>& files, const FolderFile& marker);

}  // namespace capture
