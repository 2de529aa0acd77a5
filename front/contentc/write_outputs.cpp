/*
 * Writes a list of files all or nothing by writing each through a capture::OutputFile and
 * committing them in order only after every one is written. It returns an empty string on success,
 * or the first reason given.
 */
#include "front/contentc/write_outputs.h"

#include <cstdio>
#include <memory>
#include <system_error>

#include "front/capture/output_file.h"

namespace contentc {

std::string WriteOutputs(const std::vector<pack::TableFile>& files) {
  std::vector<std::unique_ptr<capture::OutputFile>> outputs;
  std::string error;
  for (const auto& [path, bytes] : files) {
    std::error_code ignored;
    // Errors here are ignored on purpose: a folder that cannot be made shows up as Create's
    // failure for the file.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    std::unique_ptr<capture::OutputFile> out = capture::OutputFile::Create(path.string(), error);
    if (!out) return error;
    // A short write count means the data did not all reach the temporary file, so the run stops
    // before any commit.
    if (std::fwrite(bytes.data(), 1, bytes.size(), out->file()) != bytes.size())
      return capture::WriteError(path.string());
    outputs.push_back(std::move(out));
  }
  for (auto& out : outputs)
    if (!out->Commit(error)) return error;
  return "";
}

}  // namespace contentc
