// A pack folder read as untrusted input (packs travel): a file is read only
// when it is a regular file inside the folder, links resolved, and no larger
// than its bound; anything else is a problem naming the file, never a hang,
// a crash or a read outside the folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "pack/problem_list.h"

namespace pack {

// The most a source file may hold: any real source is far smaller.
constexpr size_t kMaxSourceBytes = 1 << 20;

class PackFolder {
 public:
  // The folder, or nullopt and a one-line problem naming it when it is
  // missing, not a folder or cannot be read.
  static std::optional<PackFolder> Open(const std::filesystem::path& folder, Problem& problem);

  enum class Found { kMissing, kRefused, kRead };

  // Reads the file `name` (relative, e.g. "pages/03.txt"). kMissing when
  // there is none; kRefused, with the problem added, when it is a folder, not
  // a regular file, a link that leads nowhere, in a loop or out of the pack,
  // larger than kMaxSourceBytes, or unreadable.
  Found Read(const std::string& name, std::string& bytes, ProblemList& problems) const;

  // Whether `name` is a folder inside the pack other than the pack folder
  // itself (links resolved); else why not, in a few words.
  bool HasFolder(const std::string& name, std::string& why) const;

  // The names in the folder `name` (e.g. "pages/x.txt") that `expected`
  // does not list, in name order; at most `limit` of them. The files an
  // editor keeps beside the one it edits are not listed.
  std::vector<std::string> Others(const std::string& name, const std::vector<std::string>& expected,
                                  size_t limit) const;

 private:
  explicit PackFolder(std::filesystem::path root) : root_(std::move(root)) {}

  // The file's resolved path when it lies inside the pack; else a reason.
  std::optional<std::filesystem::path> Resolve(const std::string& name, std::string& why) const;

  std::filesystem::path root_;  // canonical: no links, no "..", absolute
};

}  // namespace pack
