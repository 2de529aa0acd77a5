#include "pack/load_pack.h"

#include <system_error>

#include "pack/compile.h"
#include "pack/content_error.h"

namespace pack {

LoadResult LoadPack(const std::filesystem::path& folder) {
  LoadResult result;
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    result.problems.push_back({folder.string(), 0, "no such folder"});
    return result;
  }
  try {
    result.tables = CompileContent(ReadContentSources(folder));
    result.status = LoadStatus::kOk;
  } catch (const ContentError& e) {
    result.status = LoadStatus::kBadPack;
    result.problems.push_back({e.file, e.line, e.what()});
  }
  return result;
}

}  // namespace pack
