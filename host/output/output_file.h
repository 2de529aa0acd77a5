// Output files, written by one rule for every front and every kind of output
// (shots, recordings, traces, logs).
//
// The path is followed through its symbolic links to the file it names, and
// what that file is decides how it is written:
// - a regular file, or a name that holds nothing yet: written under a
//   temporary name beside it, flushed to the disk (fsync), and renamed over
//   it once complete, so that it never shows half-written. An existing file
//   keeps its permission bits; a link keeps pointing at it.
// - a device, a pipe or a socket (/dev/stdout, /dev/null, a FIFO): written in
//   place as a stream, which cannot be all-or-nothing. Opening a pipe waits
//   for a reader, as any Unix tool does.
// - a folder: refused.
// No folder is made on the way to an output: one whose folder does not exist
// is refused, naming the folder.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace host {

class OutputFile {
 public:
  // Opens the file for writing; nullptr and a one-line reason naming path
  // when it cannot be.
  static std::unique_ptr<OutputFile> Create(const std::string& path, std::string& error);
  ~OutputFile();  // a temporary file not committed is removed
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  const std::string& path() const { return path_; }
  std::FILE* file() const { return file_; }

  // Flushes the file to the disk and closes it, a temporary file still under
  // its temporary name; false with a one-line reason naming path when a
  // write failed.
  bool Finish(std::string& error);

  // Puts a finished temporary file in place (a stream is in place already);
  // false with a one-line reason naming path.
  bool PutInPlace(std::string& error);

  // Finish, then PutInPlace.
  bool Commit(std::string& error) { return Finish(error) && PutInPlace(error); }

 private:
  OutputFile(std::string path, std::string target, std::string temp_path, std::FILE* file);
  std::string path_;       // as given
  std::string target_;     // the file it names, links followed
  std::string temp_path_;  // empty when streamed
  std::FILE* file_;
  bool committed_ = false;
};

// Whether a file can be written at path by the rule above, checked before a
// run without writing anything that stays: a temporary file is created and
// removed beside a regular target; a stream is only checked for access.
bool CheckWritable(const std::string& path, std::string& error);

// The one-line reason for a failed write of path, from errno.
std::string WriteError(const std::string& path);

// Whether the folder an output at path goes into exists; when it does not,
// false with the one-line reason naming it.
bool FolderOfOutputExists(const std::string& path, std::string& error);

}  // namespace host
