/*
 * Collects outputs as OutputFile and OutputFolder objects that are written and flushed under
 * temporary names, and renames them into place only in Commit. AddFolderToFill records each folder
 * it makes so that the destructor can remove it. A set destroyed without a successful Commit drops
 * its outputs first, which removes their temporaries, then tries to remove the folders it made.
 */
#include "host/output/output_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

namespace host {

// Outputs go first, so their temporaries no longer keep a made folder non-empty; newest first, so
// a nested folder goes before its parent, and rmdir fails on any folder that still holds files.
OutputSet::~OutputSet() {
  files_.clear();
  folders_.clear();
  if (committed_) return;
  // Emptied by the outputs' own removal; one the author filled meanwhile
  // stays.
  for (auto folder = made_folders_.rbegin(); folder != made_folders_.rend(); ++folder)
    ::rmdir(folder->c_str());
}

bool OutputSet::AddFolderToFill(const std::filesystem::path& path, std::string& error) {
  const std::filesystem::path folder = path.has_filename() ? path : path.parent_path();
  if (!FolderOfOutputExists(folder.string(), error)) return false;
  // A folder already there is used but not recorded, so it is never removed.
  if (::mkdir(path.c_str(), 0777) == 0) {
    made_folders_.push_back(path);
    return true;
  }
  struct stat status;
  if (errno == EEXIST && stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return true;
  if (errno == EEXIST) errno = ENOTDIR;
  error = WriteError(path.string());
  return false;
}

bool OutputSet::AddFile(const OutputBytes& file, std::string& error) {
  const auto& [path, bytes] = file;
  std::unique_ptr<OutputFile> out = OutputFile::Create(path.string(), error);
  if (!out) return false;
  if (std::fwrite(bytes.data(), 1, bytes.size(), out->file()) != bytes.size()) {
    error = WriteError(path.string());
    return false;
  }
  // Only flushed and closed here; the rename waits for Commit.
  if (!out->Finish(error)) return false;
  files_.push_back(std::move(out));
  return true;
}

bool OutputSet::AddFolder(const std::filesystem::path& path, const std::vector<FolderFile>& files,
                          const FolderFile& marker, std::string& error) {
  std::unique_ptr<OutputFolder> folder = OutputFolder::Prepare(path, files, marker, error);
  if (!folder) return false;
  folders_.push_back(std::move(folder));
  return true;
}

bool OutputSet::Commit(std::string& error) {
  for (auto& file : files_)
    if (!file->PutInPlace(error)) return false;
  for (auto& folder : folders_)
    if (!folder->Commit(error)) return false;
  committed_ = true;
  return true;
}

bool WriteOutputFiles(const std::vector<OutputBytes>& files, std::string& error) {
  OutputSet set;
  for (const OutputBytes& file : files)
    if (!set.AddFile(file, error)) return false;
  return set.Commit(error);
}

}  // namespace host
