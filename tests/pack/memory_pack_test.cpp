// A pack in memory loads by the folder's rules: only paths inside the pack,
// the same bound on a file's size, folders and strays as in a folder.
#include "pack/memory_pack.h"

#include <gtest/gtest.h>

#include "pack/built_in.h"
#include "pack/load_pack.h"

namespace pack {
namespace {

std::vector<MemoryPack::File> NewPack() {
  std::vector<MemoryPack::File> files;
  for (const EmbeddedFile& file : NewPackFiles())
    files.push_back({std::string(file.name), std::string(file.bytes)});
  return files;
}

TEST(MemoryPack, PathsOutOfThePackAreRefused) {
  const struct {
    const char* name;
    bool refused;
  } cases[] = {
      {"pages/01.txt", false},
      {"README.txt", false},
      {".hidden", false},
      {"", true},
      {"/etc/passwd", true},
      {"../x.txt", true},
      {"pages/../x", true},
      {"pages//01.txt", true},
      {"./font.txt", true},
      {"pages\\01.txt", true},
      {"C:/pages/01.txt", true},
      {"pages/01.txt/", true},
      {"a\nb", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(!MemoryPack::PathProblem(c.name).empty(), c.refused);
  }
}

TEST(MemoryPack, ANameThatIsBothAFileAndAFolderIsRefused) {
  Problem problem;
  EXPECT_FALSE(MemoryPack::Make({{"pages", "x"}, {"pages/01.txt", "x"}}, problem));
  EXPECT_EQ(problem, (Problem{"pages", 0, "both a file and a folder"}));
}

TEST(MemoryPack, TheNewPackLoadsAsFromAFolder) {
  LoadResult loaded = LoadPack(NewPack());
  EXPECT_EQ(loaded.status, LoadStatus::kOk);
  EXPECT_TRUE(loaded.problems.empty());
}

TEST(MemoryPack, BoundsAndStraysAreProblemsNamingTheFile) {
  const struct {
    const char* what;
    MemoryPack::File extra;
    LoadStatus status;
    Problem problem;
  } cases[] = {
      {"a file over 1 MiB",
       {"credits.txt", std::string(kMaxSourceBytes + 1, ' ')},
       LoadStatus::kBadPack,
       {"credits.txt", 0, TooLargeMessage(kMaxSourceBytes + 1)}},
      {"a folder where a file belongs",
       {"background.txt/x", "x"},
       LoadStatus::kBadPack,
       {"background.txt", 0, "a folder, not a file"}},
      {"a stray in pages/",
       {"pages/13.txt", "x"},
       LoadStatus::kBadPack,
       {"pages/13.txt", 0, "not a page; pages/ holds pages/01.txt to pages/12.txt only"}},
      {"a path out of the pack",
       {"../credits.txt", "x"},
       LoadStatus::kNoFolder,
       {"../credits.txt", 0, "'..' in the path; a pack holds only its own files"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<MemoryPack::File> files = NewPack();
    std::erase_if(files, [&](const MemoryPack::File& f) {
      return f.name == c.extra.name || c.extra.name.starts_with(f.name + "/");
    });
    files.push_back(c.extra);
    LoadResult loaded = LoadPack(files);
    EXPECT_EQ(loaded.status, c.status);
    EXPECT_NE(std::find(loaded.problems.begin(), loaded.problems.end(), c.problem),
              loaded.problems.end())
        << (loaded.problems.empty() ? "" : loaded.problems.front().Describe());
  }
}

}  // namespace
}  // namespace pack
