// tablegen: the build's content step. Compiles the built-in content sources
// into the table arrays the viewer links (a C++ source) and the raw tables,
// with the same pack compiler as contentc, but without contentc's command line
// and logo import, so that building the viewer alone stays quick.
//
// usage: tablegen SOURCE_FOLDER TABLES_CPP BIN_FOLDER
#include <iostream>

#include "front/capture/output_files.h"
#include "front/common/exit_codes.h"
#include "pack/load_pack.h"
#include "pack/table_files.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: tablegen SOURCE_FOLDER TABLES_CPP BIN_FOLDER\n";
    return front::kExitUsage;
  }
  pack::LoadResult loaded = pack::LoadPack(argv[1]);
  for (const pack::Problem& problem : loaded.problems) std::cerr << problem.Describe() << "\n";
  if (loaded.status == pack::LoadStatus::kNoFolder) return front::kExitNoPack;
  if (loaded.status == pack::LoadStatus::kBadPack) return front::kExitBadPack;
  const std::string failure =
      capture::WriteOutputFiles(pack::TableFiles(loaded.tables, argv[2], argv[3]));
  if (!failure.empty()) {
    std::cerr << "tablegen: " << failure << "\n";
    return front::kExitCannotWrite;
  }
  return 0;
}
