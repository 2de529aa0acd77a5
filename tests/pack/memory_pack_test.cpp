// A pack in memory loads by the folder's rules: only paths inside the pack,
// the same bound on a file's size, folders and strays as in a folder.
#include "pack/memory_pack.h"

#include <gtest/gtest.h>

#include "pack/built_in.h"
#include "pack/load_pack.h"

namespace pack {
namespace {

// Copies every embedded file of the new pack into owned name and byte strings, which tests can
// edit or extend.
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
  // A path counts as refused when PathProblem returns any text. Only plain relative paths pass:
  // single slashes, no "." or ".." parts, no backslash, drive, trailing slash or newline.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(!MemoryPack::PathProblem(c.name).empty(), c.refused);
  }
}

TEST(MemoryPack, ANameThatIsBothAFileAndAFolderIsRefused) {
  std::string error;
  // The file "pages" would also have to be the folder holding pages/01.txt, so the whole set is
  // refused.
  EXPECT_FALSE(MemoryPack::Make({{"pages", "x"}, {"pages/01.txt", "x"}}, error));
  EXPECT_EQ(error, "pages: both a file and a folder");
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
    std::string said;  // the problem's file and message, or the refusal's one line
  } cases[] = {
      {"a file over 1 MiB",
       {"credits.txt", std::string(kMaxSourceBytes + 1, ' ')},
       "credits.txt: " + TooLargeMessage(kMaxSourceBytes + 1)},
      {"a folder where a file belongs",
       {"background.txt/x", "x"},
       "background.txt: a folder, not a file"},
      {"a stray in pages/",
       {"pages/13.txt", "x"},
       "pages/13.txt: not a page; pages/ holds pages/01.txt to pages/12.txt only"},
      {"a path out of the pack",
       {"../credits.txt", "x"},
       "../credits.txt: '..' in the path; a pack holds only its own files"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<MemoryPack::File> files = NewPack();
    std::erase_if(files, [&](const MemoryPack::File& f) {
      // Removes the file being replaced and any file whose name is a folder of the new path, such
      // as background.txt for background.txt/x. Without this, the clash between a file and a
      // folder would be refused before loading.
      return f.name == c.extra.name || c.extra.name.starts_with(f.name + "/");
    });
    files.push_back(c.extra);
    LoadResult loaded = LoadPack(files);
    std::vector<std::string> said;
    // A refusal's one error line is gathered together with the per-file problems. The case passes
    // if any of them matches exactly.
    if (loaded.status == LoadStatus::kNoFolder) said.push_back(loaded.error);
    for (const Problem& problem : loaded.problems)
      said.push_back(problem.file + ": " + problem.message);
    EXPECT_NE(std::find(said.begin(), said.end(), c.said), said.end())
        << (said.empty() ? "" : said.front());
  }
}

}  // namespace
}  // namespace pack
