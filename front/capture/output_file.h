// Output files that never show half-written: each is written under a temporary
// name in its own folder and renamed into place once complete.
#pragma once

#include <memory>
#include <string>

namespace capture {

class OutputFile {
 public:
  // Creates the temporary file beside path; nullptr and a one-line reason
  // naming path when that folder cannot take it.
  static std::unique_ptr<OutputFile> Create(const std::string& path, std::string& error);
  ~OutputFile();  // removes the temporary file unless committed
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  const std::string& path() const { return path_; }
  const std::string& temp_path() const { return temp_path_; }

  // Renames the complete temporary file to path.
  bool Commit(std::string& error);

 private:
  OutputFile(std::string path, std::string temp_path);
  std::string path_;
  std::string temp_path_;
  bool committed_ = false;
};

// Whether a file can be written at path (its folder exists and takes new
// files, and path is no folder), checked by creating and removing a
// temporary file there.
bool CheckWritable(const std::string& path, std::string& error);

// The one-line reason for a failed write of path, from errno.
std::string WriteError(const std::string& path);

}  // namespace capture
