/*
 * Streams a log into an output file's temporary path and hands it to the file's Commit only after
 * the stream closes cleanly.
 */
#include "front/sdl/log_file.h"

namespace sdl {

// file_ is declared before stream_, so it already exists when stream_ opens its temporary path.
LogFile::LogFile(std::unique_ptr<capture::OutputFile> file)
    : file_(std::move(file)), stream_(file_->temp_path(), std::ios::binary | std::ios::trunc) {}

std::unique_ptr<LogFile> LogFile::Create(const std::string& path, std::string& error) {
  std::unique_ptr<capture::OutputFile> file = capture::OutputFile::Create(path, error);
  if (file == nullptr) return nullptr;
  std::unique_ptr<LogFile> log(new LogFile(std::move(file)));
  if (!log->stream_) {
    error = capture::WriteError(path);
    return nullptr;
  }
  return log;
}

bool LogFile::Finish(std::string& error) {
  stream_.close();
  if (!stream_) {
    error = capture::WriteError(file_->path());
    return false;
  }
  return file_->Commit(error);
}

}  // namespace sdl
