// The output file rule for each kind of path: regular files (new, existing,
// behind links) are replaced whole, devices and pipes are streamed into in
// place and never replaced, folders are refused. Device nodes and pipes are
// made inside the test's own folder.
#include "host/output/output_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/support/temp_dir.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using testsupport::TempDir;

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Writes text to path by the rule; the error when it failed.
std::string Write(const std::string& path, const std::string& text) {
  std::string error;
  std::unique_ptr<OutputFile> out = OutputFile::Create(path, error);
  if (out == nullptr) return error;
  // The text goes straight into the stdio stream. The shown write failures, a full device and a
  // closed pipe, come back from Commit, not from here.
  std::fwrite(text.data(), 1, text.size(), out->file());
  if (!out->Commit(error)) return error;
  return "";
}

mode_t Mode(const std::string& path) {
  struct stat status {};
  stat(path.c_str(), &status);
  // Keeps the permission bits and drops the file type. If stat fails, the zeroed struct gives 0.
  return status.st_mode & 07777;
}

TEST(OutputFile, ARegularTargetIsReplacedWholeAndLinksKeepPointingAtIt) {
  struct Case {
    const char* name;
    // Makes what the test writes through; returns the file that gets the text.
    std::string (*make)(const TempDir& dir);
  };
  // Each case returns the file the text must reach. Through links the final target changes, not
  // the link, and a dangling link's target is created.
  const Case cases[] = {
      {"a new file", [](const TempDir& dir) { return dir / "out"; }},
      {"an existing file",
       [](const TempDir& dir) {
         WriteText(dir / "out", "an older and longer text");
         return dir / "out";
       }},
      {"a link to a file",
       [](const TempDir& dir) {
         WriteText(dir / "target", "old");
         fs::create_symlink("target", dir / "out");
         return dir / "target";
       }},
      {"a link to a link to a file in another folder",
       [](const TempDir& dir) {
         fs::create_directory(dir / "sub");
         WriteText(dir / "sub/target", "old");
         fs::create_symlink(dir / "sub/target", dir / "middle");
         fs::create_symlink("middle", dir / "out");
         return dir / "sub/target";
       }},
      {"a dangling link",
       [](const TempDir& dir) {
         fs::create_symlink("target", dir / "out");
         return dir / "target";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string target = c.make(dir);
    const bool was_link = fs::is_symlink(dir / "out");
    EXPECT_EQ(Write(dir / "out", "new"), "");
    EXPECT_EQ(Contents(target), "new");
    EXPECT_EQ(fs::is_symlink(dir / "out"), was_link);
    // Any entry whose name starts with a dot counts as left behind by the write.
    for (const auto& entry : fs::recursive_directory_iterator(dir / "")) {
      EXPECT_NE(entry.path().filename().string()[0], '.') << "left behind: " << entry.path();
    }
  }
}

TEST(OutputFile, AReplacedFileKeepsItsPermissionBitsAndANewOneFollowsTheUmask) {
  TempDir dir;
  WriteText(dir / "kept", "old");
  chmod((dir / "kept").c_str(), 0640);
  EXPECT_EQ(Write(dir / "kept", "new"), "");
  EXPECT_EQ(Mode(dir / "kept"), 0640u);

  // With mask 027 the new file is expected at 0640. The previous mask is restored right after, so
  // later writes in this process are unaffected.
  const mode_t mask = umask(027);
  EXPECT_EQ(Write(dir / "new", "new"), "");
  umask(mask);
  EXPECT_EQ(Mode(dir / "new"), 0640u);
}

TEST(OutputFile, AFolderOrAMissingFolderIsRefusedBeforeAndAtTheWrite) {
  TempDir dir;
  fs::create_directory(dir / "folder");
  fs::create_symlink("folder", dir / "link");
  struct Case {
    std::string path;
    std::string reason;
  };
  // Each path fails the same way at the early check and again at Create or Commit, with one
  // message. The message is the system's text for a folder or for an empty path, or a sentence
  // naming the missing parent folder.
  for (const Case& c :
       {Case{dir / "folder", "Is a directory"}, Case{dir / "link", "Is a directory"},
        Case{dir / "folder/", "Is a directory"},
        Case{dir / "missing/out", "the folder " + dir / "missing" + " does not exist"},
        Case{"", "No such file or directory"}}) {
    SCOPED_TRACE(c.path);
    const std::string expected = "cannot write " + c.path + ": " + c.reason;
    std::string error;
    EXPECT_FALSE(CheckWritable(c.path, error));
    EXPECT_EQ(error, expected);
    EXPECT_EQ(Write(c.path, "text"), expected);
  }
  // The failed attempts wrote nothing into the folder.
  EXPECT_TRUE(fs::is_empty(dir / "folder"));
}

TEST(OutputFile, AnUnfinishedFileLeavesTheTargetAsItWas) {
  TempDir dir;
  WriteText(dir / "out", "old");
  {
    std::string error;
    std::unique_ptr<OutputFile> out = OutputFile::Create(dir / "out", error);
    ASSERT_NE(out, nullptr) << error;
    // The handle is destroyed without Commit, so the old text should remain and no extra file
    // should exist.
    std::fputs("half", out->file());
  }
  EXPECT_EQ(Contents(dir / "out"), "old");
  EXPECT_EQ(dir.Files(), std::vector<std::string>{"out"});
}

// A device node in the test's folder, or nothing (the test is skipped) where
// this process may not make one.
bool MakeDevice(const std::string& path, unsigned major_number, unsigned minor_number) {
  return mknod(path.c_str(), S_IFCHR | 0666, makedev(major_number, minor_number)) == 0;
}

TEST(OutputFile, ADeviceIsWrittenInPlaceAndAFullOneIsAWriteError) {
  TempDir dir;
  // Devices with major 1 and minors 3 and 7 are the Linux null and full devices. Without
  // permission to make them, the whole test is skipped.
  if (!MakeDevice(dir / "null", 1, 3) || !MakeDevice(dir / "full", 1, 7)) {
    GTEST_SKIP() << "mknod is not permitted here: " << std::strerror(errno);
  }
  fs::create_symlink("null", dir / "link");
  std::string error;
  for (const char* name : {"null", "link", "full"}) {
    EXPECT_TRUE(CheckWritable(dir / name, error)) << name << ": " << error;
  }
  EXPECT_EQ(Write(dir / "null", "text"), "");
  EXPECT_EQ(Write(dir / "link", "text"), "");
  // 100000 bytes into the full device fail with "No space left on device", reported in the usual
  // "cannot write" form.
  EXPECT_EQ(Write(dir / "full", std::string(100000, 'x')),
            "cannot write " + dir / "full" + ": No space left on device");
  for (const char* name : {"null", "full"}) {
    EXPECT_TRUE(fs::is_character_file(dir / name)) << name << " was replaced";
  }
  EXPECT_TRUE(fs::is_symlink(dir / "link"));
  // Only null, full and link exist, so nothing temporary was made beside the devices.
  EXPECT_EQ(dir.Files().size(), 3u);
}

TEST(OutputFile, APipeIsStreamedIntoAndAReaderThatLeavesIsAWriteError) {
  TempDir dir;
  const std::string fifo = dir / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string text(200000, 'x');  // more than a pipe holds
  std::string read;
  // The reader thread opens the pipe and reads to end of file, so the write can finish even though
  // the text is larger than the pipe.
  std::thread reader([&] { read = Contents(fifo); });
  EXPECT_EQ(Write(fifo, text), "");
  reader.join();
  EXPECT_EQ(read.size(), text.size());

  // This reader opens the pipe and closes it at once. That lets Create's open complete, and the
  // join before writing makes sure no reader is left.
  std::thread quitter([&] { close(open(fifo.c_str(), O_RDONLY)); });
  std::string error;
  std::unique_ptr<OutputFile> out = OutputFile::Create(fifo, error);
  ASSERT_NE(out, nullptr) << error;
  quitter.join();
  std::fwrite(text.data(), 1, text.size(), out->file());
  // The failure surfaces at Commit as "Broken pipe", and the fifo itself stays in place.
  EXPECT_FALSE(out->Commit(error));
  EXPECT_EQ(error, "cannot write " + fifo + ": Broken pipe");
  EXPECT_TRUE(fs::is_fifo(fifo));
}

}  // namespace
}  // namespace host
