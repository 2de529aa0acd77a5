// A pack's files held in memory (the studio's, from an editor, a zip or a
// link), read by the rules of a pack folder: the same bound on a file's size,
// and only paths that stay inside the pack.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pack/pack_files.h"

namespace pack {

class MemoryPack final : public PackFiles {
 public:
  struct File {
    std::string name;  // its path inside the pack, e.g. "pages/03.txt"
    std::string bytes;
  };

  // Why `name` is not a path inside a pack, or empty when it is one: a
  // relative path whose parts are separated by '/', none of them empty, "."
  // or "..", without a backslash, a colon or a control character.
  static std::string PathProblem(std::string_view name);

  // The pack of `files`, or nullopt and why in one line naming the first
  // path that PathProblem refuses, that stands twice, or that names both a
  // file and a folder.
  static std::optional<MemoryPack> Make(std::vector<File> files, std::string& error);

  Found Read(const std::string& name, std::string& bytes, ProblemList& problems) const override;
  bool HasFolder(const std::string& name, std::string& why) const override;
  std::vector<std::string> Others(const std::string& name, const std::vector<std::string>& expected,
                                  size_t limit) const override;

 private:
  MemoryPack() = default;
  bool IsFolder(const std::string& name) const;

  std::map<std::string, std::string> files_;
};

}  // namespace pack
