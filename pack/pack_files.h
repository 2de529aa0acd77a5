// Where a pack's files are read from: a folder on disk (pack_folder.h) or
// files held in memory (memory_pack.h). Both are untrusted input and keep the
// same bounds, so that a pack loads by one set of rules wherever it lies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "pack/problem_list.h"

namespace pack {

// The most a source file may hold: any real source is far smaller.
constexpr size_t kMaxSourceBytes = 1 << 20;

class PackFiles {
 public:
  virtual ~PackFiles() = default;

  enum class Found { kMissing, kRefused, kRead };

  // Reads the file `name` (relative, e.g. "pages/03.txt"). kMissing when
  // there is none; kRefused, with the problem added, when it cannot be taken
  // (a folder, larger than kMaxSourceBytes, ...).
  virtual Found Read(const std::string& name, std::string& bytes, ProblemList& problems) const = 0;

  // Whether `name` is a folder inside the pack; else why not, in a few words.
  virtual bool HasFolder(const std::string& name, std::string& why) const = 0;

  // The names in the folder `name` (e.g. "pages/x.txt") that `expected`
  // does not list, in name order; at most `limit` of them. The files an
  // editor keeps beside the one it edits are not listed.
  virtual std::vector<std::string> Others(const std::string& name,
                                          const std::vector<std::string>& expected,
                                          size_t limit) const = 0;
};

// The problem's words for a file of `size` bytes, over kMaxSourceBytes.
std::string TooLargeMessage(uintmax_t size);

// Files an editor keeps beside the one it edits (hidden swap and lock files,
// backups ending in '~', autosaves in '#'): never content, so never strays.
bool IsEditorFile(const std::string& path);

}  // namespace pack
