/*
 * Writes output through a hidden temporary file beside the target: Create makes it with mkstemp,
 * Commit renames it onto the target, and the destructor removes it unless committed. CheckWritable
 * calls Create and drops the result at once, so its probe file is removed again.
 */
#include "front/capture/output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace capture {

std::string WriteError(const std::string& path) {
  return "cannot write " + path + ": " + std::strerror(errno);
}

std::unique_ptr<OutputFile> OutputFile::Create(const std::string& path, std::string& error) {
  const std::filesystem::path target(path);
  std::error_code ec;
  if (path.empty() || std::filesystem::is_directory(target, ec)) {
    error = "cannot write " + path + ": not a file name";
    return nullptr;
  }
  std::string hidden = ".";
  hidden += target.filename().string();
  hidden += ".XXXXXX";
  // For out/page.png the pattern is out/.page.png.XXXXXX; mkstemp replaces the X characters in
  // place, so it needs this writable, zero-terminated copy rather than the string itself.
  const std::string temp = target.parent_path() / hidden;
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd < 0) {
    error = WriteError(path);
    return nullptr;
  }
  // mkstemp makes the file private; give it the mode any new file would get.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  close(fd);
  return std::unique_ptr<OutputFile>(new OutputFile(path, name.data()));
}

OutputFile::OutputFile(std::string path, std::string temp_path)
    : path_(std::move(path)), temp_path_(std::move(temp_path)) {}

OutputFile::~OutputFile() {
  if (!committed_) std::remove(temp_path_.c_str());
}

bool OutputFile::Commit(std::string& error) {
  if (std::rename(temp_path_.c_str(), path_.c_str()) != 0) {
    error = WriteError(path_);
    return false;
  }
  committed_ = true;
  return true;
}

bool CheckWritable(const std::string& path, std::string& error) {
  return OutputFile::Create(path, error) != nullptr;
}

}  // namespace capture
