// The text files of --trace and --frame-log: written under a temporary name
// and put in place at the end, so none is ever left half-written.
#pragma once

#include <fstream>
#include <memory>
#include <string>

#include "front/capture/output_file.h"

namespace sdl {

class LogFile {
 public:
  // nullptr and a one-line reason naming path when it cannot be created.
  static std::unique_ptr<LogFile> Create(const std::string& path, std::string& error);

  std::ostream& stream() { return stream_; }
  // Puts the file in place; false with a one-line reason.
  bool Finish(std::string& error);

 private:
  explicit LogFile(std::unique_ptr<capture::OutputFile> file);
  std::unique_ptr<capture::OutputFile> file_;
  std::ofstream stream_;
};

}  // namespace sdl
