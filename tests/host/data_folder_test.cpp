// Finding the data folder from a program's own path, in an installed tree and
// in a build tree, wherever either lies.
#include "host/cli/data_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_dir.h"

namespace host {
namespace {

namespace fs = std::filesystem;

void MakeFile(const fs::path& path) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << "x";
}

TEST(DataFolder, FoundBesideTheProgramOrInItsBuildTree) {
  // The expected results fix the search. An installed program finds share/infoview beside its bin
  // folder. A program in a tree marked by CMakeCache.txt finds that tree's share/infoview. An
  // installed tree inside a build tree wins. Only the nearest CMakeCache.txt counts, so an outer
  // tree's data is never used.
  const struct {
    const char* name;
    std::vector<const char*> files;  // a trailing '/' makes a folder
    const char* program;
    const char* expected;  // nullptr: none
  } kCases[] = {
      {"installed", {"usr/bin/prog", "usr/share/infoview/"}, "usr/bin/prog", "usr/share/infoview"},
      {"installed, no data", {"usr/bin/prog"}, "usr/bin/prog", nullptr},
      {"build tree",
       {"b/CMakeCache.txt", "b/front/x/prog", "b/share/infoview/"},
       "b/front/x/prog",
       "b/share/infoview"},
      {"build tree, no data", {"b/CMakeCache.txt", "b/front/x/prog"}, "b/front/x/prog", nullptr},
      {"installed inside a build tree",
       {"b/CMakeCache.txt", "b/share/infoview/", "b/stage/bin/prog", "b/stage/share/infoview/"},
       "b/stage/bin/prog",
       "b/stage/share/infoview"},
      {"the nearest build tree",
       {"b/CMakeCache.txt", "b/share/infoview/", "b/sub/CMakeCache.txt", "b/sub/front/prog"},
       "b/sub/front/prog",
       nullptr},
  };
  for (const auto& c : kCases) {
    // A fresh folder for each case keeps one case's files out of the next.
    testsupport::TempDir dir;
    const fs::path root = dir / "";
    for (const char* file : c.files) {
      const std::string name = file;
      if (name.ends_with('/')) {
        fs::create_directories(root / name);
      } else {
        MakeFile(root / name);
      }
    }
    const std::optional<fs::path> found = DataFolderOf(root / c.program);
    if (c.expected) {
      ASSERT_TRUE(found) << c.name;
      // fs::equivalent compares the files themselves, so a path spelled differently, for example
      // through a link or "..", still matches.
      EXPECT_TRUE(fs::equivalent(*found, root / c.expected)) << c.name << ": " << *found;
    } else {
      EXPECT_FALSE(found) << c.name << ": " << found.value_or("");
    }
  }
}

TEST(DataFolder, ASymlinkToTheProgramLeadsToItsRealPlace) {
  testsupport::TempDir dir;
  const fs::path root = dir / "";
  MakeFile(root / "opt/infoview/bin/prog");
  fs::create_directories(root / "opt/infoview/share/infoview");
  fs::create_directories(root / "home/bin");
  // The program is reached through a link in an unrelated folder, so the data is found only by
  // following the link to opt/infoview/bin/prog.
  fs::create_symlink(root / "opt/infoview/bin/prog", root / "home/bin/prog");
  const std::optional<fs::path> found = DataFolderOf(root / "home/bin/prog");
  ASSERT_TRUE(found);
  EXPECT_TRUE(fs::equivalent(*found, root / "opt/infoview/share/infoview"));
}

}  // namespace
}  // namespace host
