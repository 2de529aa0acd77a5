// Output folders over what is already there: an earlier output is replaced
// whole, keeping its permission bits, unless it holds files the rule did not
// write; a marker that is not a regular file, or far too long, is no marker
// and is never read through. The hostile files are made in the test's own
// folder.
#include "host/output/output_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/support/temp_dir.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using testsupport::TempDir;

const FolderFile kMarker{".ours", "written by this test\n"};

std::string Write(const fs::path& path) {
  std::string error;
  std::unique_ptr<OutputFolder> folder =
      OutputFolder::Prepare(path, {{"index.html", "page"}, {"js/app.js", "app"}}, kMarker, error);
  if (folder) folder->Commit(error);
  return error;
}

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(OutputFolder, AnEarlierOutputIsReplacedWholeWithItsPermissionBits) {
  TempDir dir;
  const fs::path site = dir / "site";
  ASSERT_EQ(Write(site), "");
  chmod(site.c_str(), 0700);
  std::ofstream(site / "index.html") << "edited";
  ASSERT_EQ(Write(site), "");
  EXPECT_EQ(Read(site / "index.html"), "page");
  struct stat status {};
  stat(site.c_str(), &status);
  EXPECT_EQ(status.st_mode & 07777, 0700u);
}

TEST(OutputFolder, FilesItDidNotWriteAreNamedAndKept) {
  TempDir dir;
  const fs::path site = dir / "site";
  ASSERT_EQ(Write(site), "");
  fs::create_directories(site / "images");
  std::ofstream(site / "images/photo.jpg") << "a photo";
  std::ofstream(site / "notes.txt") << "notes";
  fs::create_directory(site / "empty");
  fs::remove(site / "js/app.js");
  fs::create_symlink("/etc/passwd", site / "js/app.js");  // not the file it wrote
  const std::string error = Write(site);
  EXPECT_EQ(error, "cannot write " + site.string() +
                       ": it holds files this command did not write (empty/, images/photo.jpg, "
                       "js/app.js, notes.txt); move them elsewhere or name another folder");
  EXPECT_EQ(Read(site / "images/photo.jpg"), "a photo");
  EXPECT_EQ(dir.Files(), std::vector<std::string>{"site"});  // no temporary sibling

  for (int i = 0; i < 25; ++i) std::ofstream(site / std::to_string(100 + i)) << i;
  EXPECT_NE(Write(site).find("and 9 more"), std::string::npos);
}

TEST(OutputFolder, AMarkerThatIsNoRegularFileIsNeverReadThrough) {
  struct Case {
    const char* name;
    std::function<bool(const fs::path& marker)> make;  // false: cannot here
  };
  const Case cases[] = {
      {"a pipe", [](const fs::path& m) { return mkfifo(m.c_str(), 0600) == 0; }},
      {"an endless device",
       [](const fs::path& m) { return mknod(m.c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0; }},
      {"a 2 GB sparse file",
       [](const fs::path& m) {
         std::ofstream(m) << kMarker.second;
         return truncate(m.c_str(), off_t{2} << 30) == 0;
       }},
      {"a link to the marker",
       [](const fs::path& m) {
         std::ofstream(m.string() + ".real") << kMarker.second;
         fs::create_symlink(m.filename().string() + ".real", m);
         return true;
       }},
      {"a folder", [](const fs::path& m) { return fs::create_directory(m); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path site = dir / "site";
    fs::create_directory(site);
    if (!c.make(site / kMarker.first)) {
      std::printf("skipped: %s cannot be made here\n", c.name);
      continue;
    }
    EXPECT_NE(Write(site).find("is not an earlier output"), std::string::npos);
    EXPECT_FALSE(fs::exists(site / "index.html"));
  }
}

}  // namespace
}  // namespace host
