// A pack folder read as untrusted input (packs travel): a file is read only
// when it is a regular file inside the folder, links resolved, and no larger
// than its bound; anything else is a problem naming the file, never a hang,
// a crash or a read outside the folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "pack/pack_files.h"

namespace pack {

class PackFolder final : public PackFiles {
 public:
  // The folder, or nullopt and a one-line reason naming it when it is
  // missing, not a folder or cannot be read.
  static std::optional<PackFolder> Open(const std::filesystem::path& folder, std::string& error);

  // Refused, besides what PackFiles says: not a regular file, a link that
  // leads nowhere, in a loop or out of the pack, or unreadable. Folders
  // are looked at with links resolved; a link back to the pack folder itself
  // is not a folder inside it.
  Found Read(const std::string& name, std::string& bytes, ProblemList& problems) const override;
  bool HasFolder(const std::string& name, std::string& why) const override;
  std::vector<std::string> Others(const std::string& name, const std::vector<std::string>& expected,
                                  size_t limit) const override;

 private:
  explicit PackFolder(std::filesystem::path root) : root_(std::move(root)) {}

  // The file's resolved path when it lies inside the pack; else a reason.
  std::optional<std::filesystem::path> Resolve(const std::string& name, std::string& why) const;

  std::filesystem::path root_;  // canonical: no links, no "..", absolute
};

}  // namespace pack
