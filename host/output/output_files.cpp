#include "host/output/output_files.h"

#include <cstdio>
#include <memory>
#include <system_error>

#include "host/output/output_file.h"

namespace host {

bool WriteOutputFiles(const std::vector<OutputBytes>& files, std::string& error) {
  std::vector<std::unique_ptr<OutputFile>> outputs;
  for (const auto& [path, bytes] : files) {
    std::error_code ignored;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    std::unique_ptr<OutputFile> out = OutputFile::Create(path.string(), error);
    if (!out) return false;
    if (std::fwrite(bytes.data(), 1, bytes.size(), out->file()) != bytes.size()) {
      error = WriteError(path.string());
      return false;
    }
    outputs.push_back(std::move(out));
  }
  for (auto& out : outputs)
    if (!out->Commit(error)) return false;
  return true;
}

}  // namespace host
