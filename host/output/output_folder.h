// Output folders that never show half-written, and that replace only what
// they wrote before: the folder is written whole as a temporary sibling,
// then put in place of the old one in one step (the kernel exchanges the two
// names), so that an error at any moment leaves the old folder as it was.
//
// A folder is ours to replace when it holds the marker file this rule writes
// into every folder it makes; anything else at the path is refused.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace host {

// file name (relative, no "..") and content
using FolderFile = std::pair<std::string, std::string>;

// A folder written whole under a temporary name beside path, put in place by
// Commit. Not committed, it is removed with this object.
class OutputFolder {
 public:
  // Writes files, and the marker, for the folder at path. marker names the
  // marker file and its content says what wrote it. nullptr and a one-line
  // reason naming path when path is not ours to replace or a write fails;
  // nothing is left behind then.
  static std::unique_ptr<OutputFolder> Prepare(const std::filesystem::path& path,
                                               const std::vector<FolderFile>& files,
                                               const FolderFile& marker, std::string& error);
  ~OutputFolder();
  OutputFolder(const OutputFolder&) = delete;
  OutputFolder& operator=(const OutputFolder&) = delete;

  // Puts the folder in place of the old one in one step; false with a
  // one-line reason naming path when it cannot.
  bool Commit(std::string& error);

 private:
  OutputFolder(std::filesystem::path path, std::filesystem::path temp, bool replacing)
      : path_(std::move(path)), temp_(std::move(temp)), replacing_(replacing) {}
  std::filesystem::path path_, temp_;
  bool replacing_;
  bool committed_ = false;
};

}  // namespace host
