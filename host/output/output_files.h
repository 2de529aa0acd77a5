// A set of outputs written all or nothing: every file and folder is written
// whole and flushed to the disk under its temporary name first (the rules of
// output_file.h and output_folder.h), and they are put in place only once
// all are written, so that a failed run (a full disk, a folder that cannot be
// written) leaves every earlier output as it was and no folder it made.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/output/output_file.h"
#include "host/output/output_folder.h"

namespace host {

// path and content
using OutputBytes = std::pair<std::filesystem::path, std::string>;

class OutputSet {
 public:
  OutputSet() = default;
  ~OutputSet();  // what was not put in place is removed
  OutputSet(const OutputSet&) = delete;
  OutputSet& operator=(const OutputSet&) = delete;

  // Makes the folder path (not its parents) when it is not there, for the
  // files that go into it; removed again unless the set is put in place.
  bool AddFolderToFill(const std::filesystem::path& path, std::string& error);
  // Writes a file whole under its temporary name.
  bool AddFile(const OutputBytes& file, std::string& error);
  // Writes a folder whole under its temporary name (output_folder.h).
  bool AddFolder(const std::filesystem::path& path, const std::vector<FolderFile>& files,
                 const FolderFile& marker, std::string& error);

  // Puts every output in place.
  bool Commit(std::string& error);

 private:
  std::vector<std::filesystem::path> made_folders_;
  std::vector<std::unique_ptr<OutputFile>> files_;
  std::vector<std::unique_ptr<OutputFolder>> folders_;
  bool committed_ = false;
};

// Writes files as one set; false with a one-line reason naming the file that
// could not be written.
bool WriteOutputFiles(const std::vector<OutputBytes>& files, std::string& error);

}  // namespace host
