// The content a front runs the viewer on: the built-in pack, or a pack
// compiled at start from a folder. The one place that turns a load into
// messages and an exit code, for every front.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pack/load_pack.h"

namespace host {

// The line naming the built-in files a pack's missing ones were taken from;
// empty when the pack has all of its files.
std::string BuiltInLine(const std::filesystem::path& folder, const pack::LoadResult& result);

// Loads the pack in folder for program, before anything else happens. On
// success it names the built-in files used (standard error) and gives the
// tables; otherwise it writes every problem to standard error, each line
// naming its place (pack/problem_text.h), and gives the exit code:
// kExitBadPack, or kExitNoPack, after "program: " and one line, for a folder
// that is missing or cannot be read.
struct LoadedPack {
  std::optional<pack::Tables> tables;
  int exit_code = 0;
  std::string built_in_line;          // as said; empty when none was
  std::vector<std::string> built_in;  // the built-in files it names
};
LoadedPack LoadPackForRun(std::string_view program, const std::filesystem::path& folder);

// A pack's tables, read by the viewer's accessors for as long as this lives;
// the built-in tables again after. Made and ended only while no viewer runs.
class TablesInUse {
 public:
  explicit TablesInUse(pack::Tables tables);
  ~TablesInUse();
  TablesInUse(const TablesInUse&) = delete;
  TablesInUse& operator=(const TablesInUse&) = delete;

 private:
  pack::Tables tables_;
};

}  // namespace host
