/*
 * Holds a pack's files in a map sorted by path and answers the PackFiles questions from it. Make
 * checks each path with PathProblem, refuses paths given twice, then refuses any file whose path
 * is also a folder of another file. Folders exist only as the shared prefix of the files beneath
 * them. Every path starting with "x/" sorts into one run that begins at lower_bound("x/"), and
 * IsFolder and Others rely on that run.
 */
#include "pack/memory_pack.h"

#include <algorithm>
#include <set>

namespace pack {

// The character checks run before the split, so a backslash or colon is named ahead of any
// folder-part problem.
std::string MemoryPack::PathProblem(std::string_view name) {
  if (name.empty()) return "an empty path";
  if (name.front() == '/') return "an absolute path; a pack holds only its own files";
  for (char c : name) {
    if (c == '\\') return "a backslash in the path; a pack's paths separate folders with '/'";
    if (c == ':') return "a colon in the path; a pack holds only its own files";
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "a control character in the path";
  }
  // Splits on '/', e.g. "pages/03.txt" gives "pages" then "03.txt"; "pages//a" and "pages/" both
  // meet an empty part.
  size_t start = 0;
  for (;;) {
    size_t end = name.find('/', start);
    // When no '/' is left, a count of npos makes substr take the rest of the name.
    std::string_view part = name.substr(start, end == std::string_view::npos ? end : end - start);
    if (part.empty()) return "an empty folder name in the path";
    if (part == "." || part == "..")
      return "'" + std::string(part) + "' in the path; a pack holds only its own files";
    if (end == std::string_view::npos) return "";
    start = end + 1;
  }
}

std::optional<MemoryPack> MemoryPack::Make(std::vector<File> files, std::string& error) {
  MemoryPack pack;
  for (File& file : files) {
    std::string why = PathProblem(file.name);
    // The duplicate test runs only once the path itself has passed, and the error names the first
    // failing file in the order given.
    if (why.empty() && pack.files_.count(file.name)) why = "given twice";
    if (!why.empty()) {
      error = file.name + ": " + why;
      return std::nullopt;
    }
    pack.files_.emplace(std::move(file.name), std::move(file.bytes));
  }
  // This runs after every file is in, because a file under a folder may come before or after the
  // plain file of that name, e.g. "pages" and "pages/03.txt".
  for (const auto& [name, bytes] : pack.files_) {
    if (pack.IsFolder(name)) {
      error = name + ": both a file and a folder";
      return std::nullopt;
    }
  }
  return pack;
}

// lower_bound lands on the first path not less than "name/"; it is a folder only when that path
// really starts with the prefix.
bool MemoryPack::IsFolder(const std::string& name) const {
  const std::string prefix = name + "/";
  auto at = files_.lower_bound(prefix);
  return at != files_.end() && at->first.starts_with(prefix);
}

PackFiles::Found MemoryPack::Read(const std::string& name, std::string& bytes,
                                  ProblemList& problems) const {
  auto file = files_.find(name);
  if (file == files_.end()) {
    if (!IsFolder(name)) return Found::kMissing;
    problems.Add(name, "a folder, not a file");
    return Found::kRefused;
  }
  // The same bound a pack folder applies, so a pack loads alike from memory or disk.
  if (file->second.size() > kMaxSourceBytes) {
    problems.Add(name, TooLargeMessage(file->second.size()));
    return Found::kRefused;
  }
  bytes = file->second;
  return Found::kRead;
}

bool MemoryPack::HasFolder(const std::string& name, std::string& why) const {
  if (IsFolder(name)) return true;
  // "not a folder" when a file has exactly this path, else "missing".
  why = files_.count(name) ? "not a folder" : "missing";
  return false;
}

std::vector<std::string> MemoryPack::Others(const std::string& name,
                                            const std::vector<std::string>& expected,
                                            size_t limit) const {
  // The folder's entries: its files, and the first part of deeper paths.
  std::set<std::string> entries;
  const std::string prefix = name + "/";
  for (auto at = files_.lower_bound(prefix); at != files_.end() && at->first.starts_with(prefix);
       ++at) {
    // For "pages/sub/x.txt" under "pages" this keeps "pages/sub"; npos, for a file directly
    // inside, keeps the whole path. The set removes repeats and gives name order.
    const size_t slash = at->first.find('/', prefix.size());
    entries.insert(at->first.substr(0, slash));
  }
  std::vector<std::string> others;
  for (const std::string& path : entries) {
    if (std::find(expected.begin(), expected.end(), path) != expected.end() || IsEditorFile(path))
      continue;
    others.push_back(path);
    if (others.size() == limit) break;
  }
  return others;
}

}  // namespace pack
