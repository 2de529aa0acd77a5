// Sets of outputs on a disk that fills during the run: every output is
// written whole before any is put in place, so none is replaced, no
// temporary file stays and no folder the run made is left behind.
#include "host/output/output_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "tests/support/small_disk.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using testsupport::SmallDisk;

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    names.push_back(fs::relative(entry.path(), folder).string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(OutputSet, ADiskThatFillsDuringTheRunReplacesNothing) {
  struct Case {
    const char* name;
    // Adds the outputs to the set; false once one fails.
    std::function<bool(OutputSet&, const SmallDisk&, std::string&)> add;
  };
  // The disk has one page free: the first output (a new file) fits, the
  // second (small enough to sit in a write buffer until the end) does not.
  const std::string small(100, 'n'), second(3000, 'N');
  const Case cases[] = {
      {"two files",
       [&](OutputSet& set, const SmallDisk& disk, std::string& error) {
         return set.AddFile({disk / "P.png", small}, error) &&
                set.AddFile({disk / "A.EXE", second}, error);
       }},
      {"a folder, then a file",
       [&](OutputSet& set, const SmallDisk& disk, std::string& error) {
         return set.AddFolder(disk / "site", {{"index.html", small}}, {".ours", ""}, error) &&
                set.AddFile({disk / "A.EXE", second}, error);
       }},
      {"a folder to fill, then its files",
       [&](OutputSet& set, const SmallDisk& disk, std::string& error) {
         return set.AddFolderToFill(disk / "bin", error) &&
                set.AddFile({disk / "bin/font.bin", small}, error) &&
                set.AddFile({disk / "bin/logo.bin", second}, error);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SmallDisk disk(64);
    if (!disk.mounted()) GTEST_SKIP() << disk.why_not();
    std::ofstream(disk / "A.EXE") << "old executable";
    fs::create_directory(disk / "site");
    std::ofstream(disk / "site/.ours") << "";
    std::ofstream(disk / "site/index.html") << "old page";
    const std::vector<std::string> before = Names(disk / ".");
    disk.Leave(4096);
    std::string error;
    {
      OutputSet set;
      EXPECT_FALSE(c.add(set, disk, error) && set.Commit(error));
    }
    EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
    EXPECT_EQ(Contents(disk / "A.EXE"), "old executable");
    EXPECT_EQ(Contents(disk / "site/index.html"), "old page");
    std::vector<std::string> after = Names(disk / ".");
    std::erase(after, ".filler");
    EXPECT_EQ(after, before);
  }
}

TEST(OutputSet, ASetWithRoomPutsEveryOutputInPlace) {
  SmallDisk disk(256);
  if (!disk.mounted()) GTEST_SKIP() << disk.why_not();
  std::string error;
  OutputSet set;
  ASSERT_TRUE(set.AddFolderToFill(disk / "bin", error)) << error;
  ASSERT_TRUE(set.AddFile({disk / "bin/font.bin", "font"}, error)) << error;
  ASSERT_TRUE(set.AddFolder(disk / "site", {{"index.html", "page"}}, {".ours", ""}, error))
      << error;
  ASSERT_TRUE(set.Commit(error)) << error;
  EXPECT_EQ(Names(disk / "."), (std::vector<std::string>{"bin", "bin/font.bin", "site",
                                                         "site/.ours", "site/index.html"}));
}

}  // namespace
}  // namespace host
