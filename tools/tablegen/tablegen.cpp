// tablegen: the build's content step. Compiles the built-in content sources
// into the table arrays the viewer links (a C++ source), the raw tables and
// their block, with the same pack compiler as contentc, but without contentc's
// command line and logo import, so that building the viewer alone stays quick.
//
// usage: tablegen SOURCE_FOLDER TABLES_CPP BIN_FOLDER TABLE_BLOCK
#include "host/cli/exit_codes.h"
#include "host/cli/say.h"
#include "host/output/output_files.h"
#include "pack/load_pack.h"
#include "pack/problem_text.h"
#include "pack/table_files.h"
#include "viewer/content/table_layout.h"

namespace {

// The build names the raw tables as it read them from the layout
// (cmake/TableLayout.cmake), joined by commas: the same names, in order.
constexpr bool SameAsTheLayout(const char* names) {
  for (int i = 0; i < content::kTableCount; ++i) {
    if (i > 0 && *names++ != ',') return false;
    for (const char* c = content::kTables[i].file_name; *c != '\0'; ++c, ++names)
      if (*names != *c) return false;
  }
  return *names == '\0';
}
static_assert(SameAsTheLayout(INFOVIEW_TABLE_FILES),
              "the build's table file names are not those of viewer/content/table_layout.h");

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    host::Say("tablegen", "usage: tablegen SOURCE_FOLDER TABLES_CPP BIN_FOLDER TABLE_BLOCK");
    return host::kExitUsage;
  }
  pack::LoadResult loaded = pack::LoadPack(argv[1]);
  if (loaded.status == pack::LoadStatus::kNoFolder) {
    host::Say("tablegen", loaded.error);
    return host::kExitNoPack;
  }
  for (const std::string& line : pack::ProblemLines(loaded.problems, argv[1]))
    host::SayProblem(line);
  if (loaded.status == pack::LoadStatus::kBadPack) return host::kExitBadPack;
  std::vector<pack::TableFile> files = pack::TableFiles(loaded.tables, argv[2], argv[3]);
  const std::vector<uint8_t> block = pack::TableBlock(loaded.tables);
  files.push_back({argv[4], std::string(block.begin(), block.end())});
  host::OutputSet outputs;
  std::string failure;
  bool written = outputs.AddFolderToFill(argv[3], failure);
  for (const pack::TableFile& file : files) written = written && outputs.AddFile(file, failure);
  if (!written || !outputs.Commit(failure)) {
    host::Say("tablegen", failure);
    return host::kExitCannotWrite;
  }
  return 0;
}
