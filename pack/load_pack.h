// Loading a pack: the content sources in a folder or in memory, laid out as the built-in
// pack is (pages/01.txt to 12.txt, background.txt, credits.txt, font.txt,
// logo.png), compiled into the viewer's tables with every rule checked.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pack/memory_pack.h"
#include "pack/problem.h"
#include "pack/tables.h"

namespace pack {

enum class LoadStatus {
  kOk,        // tables hold the whole pack
  kBadPack,   // problems lists what breaks the rules
  kNoFolder,  // the folder is missing or cannot be read; error says why
};

struct LoadResult {
  LoadStatus status = LoadStatus::kNoFolder;
  Tables tables;                      // whole only when kOk
  std::vector<Problem> problems;      // as ProblemList::Sorted gives them
  std::string error;                  // kNoFolder: one line naming the folder
  std::vector<std::string> built_in;  // built-in files used for missing ones, e.g. "font.txt"
};

LoadResult LoadPack(const std::filesystem::path& folder);

// The same for a pack's files in memory; kNoFolder, error saying why, when
// a path is refused (MemoryPack::Make).
LoadResult LoadPack(std::vector<MemoryPack::File> files);

// The same for a pack's files wherever they lie.
LoadResult LoadPack(const PackFiles& files);

}  // namespace pack
