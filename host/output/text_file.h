// A text file written through a std::ostream, such as a trace or a frame log,
// by the rule of output_file.h.
#pragma once

#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

#include "host/output/output_file.h"

namespace host {

class TextFile {
 public:
  // nullptr and a one-line reason naming path when it cannot be created.
  static std::unique_ptr<TextFile> Create(const std::string& path, std::string& error);
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  std::ostream& stream() { return stream_; }
  // Puts the file in place; false with a one-line reason naming its path.
  bool Finish(std::string& error);

 private:
  // The stream's characters handed to the output file's stdio buffer.
  class FileBuffer final : public std::streambuf {
   public:
    explicit FileBuffer(std::FILE* file) : file_(file) {}

   protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize size) override;

   private:
    std::FILE* file_;
  };

  explicit TextFile(std::unique_ptr<OutputFile> file);
  std::unique_ptr<OutputFile> file_;
  FileBuffer buffer_;
  std::ostream stream_;
};

}  // namespace host
