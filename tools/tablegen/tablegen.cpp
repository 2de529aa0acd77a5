// tablegen: the build's content step. Compiles the built-in content sources
// into the table arrays the viewer links (a C++ source) and the raw tables,
// with the same pack compiler as contentc, but without contentc's command line
// and logo import, so that building the viewer alone stays quick.
//
// usage: tablegen SOURCE_FOLDER TABLES_CPP BIN_FOLDER
#include <iostream>

#include "host/cli/exit_codes.h"
#include "host/output/output_files.h"
#include "pack/load_pack.h"
#include "pack/table_files.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: tablegen SOURCE_FOLDER TABLES_CPP BIN_FOLDER\n";
    return host::kExitUsage;
  }
  pack::LoadResult loaded = pack::LoadPack(argv[1]);
  for (const pack::Problem& problem : loaded.problems) std::cerr << problem.Describe() << "\n";
  if (loaded.status == pack::LoadStatus::kNoFolder) return host::kExitNoPack;
  if (loaded.status == pack::LoadStatus::kBadPack) return host::kExitBadPack;
  const std::string failure =
      host::WriteOutputFiles(pack::TableFiles(loaded.tables, argv[2], argv[3]));
  if (!failure.empty()) {
    std::cerr << "tablegen: " << failure << "\n";
    return host::kExitCannotWrite;
  }
  return 0;
}
