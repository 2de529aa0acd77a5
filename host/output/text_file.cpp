/*
 * Turns an OutputFile's stdio FILE into a std::ostream: FileBuffer passes single characters to
 * fputc and runs of characters to fwrite, and Finish hands the result to the OutputFile's Commit.
 * The members must be built in declaration order, since the buffer takes its FILE from file_ and
 * the stream takes the buffer.
 */
#include "host/output/text_file.h"

namespace host {

TextFile::FileBuffer::int_type TextFile::FileBuffer::overflow(int_type c) {
  // A flush request arrives as eof and is answered with not_eof, so the stream does not count it
  // as a failure.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  return std::fputc(traits_type::to_char_type(c), file_) == EOF ? traits_type::eof() : c;
}

std::streamsize TextFile::FileBuffer::xsputn(const char* text, std::streamsize size) {
  // Returns the count fwrite took; a short count makes the ostream set badbit.
  return static_cast<std::streamsize>(std::fwrite(text, 1, static_cast<size_t>(size), file_));
}

TextFile::TextFile(std::unique_ptr<OutputFile> file)
    : file_(std::move(file)), buffer_(file_->file()), stream_(&buffer_) {}

std::unique_ptr<TextFile> TextFile::Create(const std::string& path, std::string& error) {
  std::unique_ptr<OutputFile> file = OutputFile::Create(path, error);
  if (file == nullptr) return nullptr;
  return std::unique_ptr<TextFile>(new TextFile(std::move(file)));
}

// A character the buffer could not take left the stdio file's error flag
// set, which Commit reports.
bool TextFile::Finish(std::string& error) {
  return file_->Commit(error);
}

}  // namespace host
