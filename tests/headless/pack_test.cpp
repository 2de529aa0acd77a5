// infoview-headless with a pack from a folder: the screens of the built-in
// sources byte for byte, an edited page as its sources say, every way of
// naming the folder, and a bad or missing pack refused before anything is
// written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/run/pack_content.h"
#include "pack/load_pack.h"
#include "tests/support/built_in_pack.h"
#include "tests/support/child_process.h"
#include "tests/support/screenshot.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unseen_pack.h"
#include "tests/viewer/reference_screen.h"

namespace headless {
namespace {

using testsupport::RunOutput;
using testsupport::TempDir;

// The opening, page 2 at rest, page 1 again after a change back, the credits.
constexpr const char* kKeys = "wait:5000 Right wait:4000 Left wait:4000 Esc";
// Each shot is TIME_MS:FILE, and RunShots rewrites FILE into the output folder. kKeys presses
// Right at 5000 ms, Left at 9000 ms and Esc at 13000 ms. So 4500 falls before Right, 8900 before
// Left, 12900 before Esc, and 16500 during the credits.
const std::vector<std::string> kShots = {"4500:opening.png", "8900:page2.png", "12900:page1.png",
                                         "16500:credits.png"};

RunOutput RunHeadless(std::vector<std::string> args) {
  // The INFOVIEW_HEADLESS macro supplies the program to run, put first so the list is a full
  // command line.
  args.insert(args.begin(), INFOVIEW_HEADLESS);
  return testsupport::Run(args);
}

// Runs kKeys with every shot and a GIF into out, with extra arguments before
// and after the options.
RunOutput RunShots(const std::filesystem::path& out, std::vector<std::string> after,
                   std::vector<std::string> before = {}) {
  // out must exist before the run: PackErrors checks afterwards that it is still empty, and
  // std::filesystem::is_empty needs the folder to be there.
  std::filesystem::create_directories(out);
  std::vector<std::string> args = before;
  for (const std::string& arg :
       {std::string("--keys"), std::string(kKeys), std::string("--max-time"), std::string("17000"),
        std::string("--gif"), (out / "session.gif").string()}) {
    args.push_back(arg);
  }
  for (const std::string& shot : kShots) {
    args.push_back("--shot");
    // For "4500:opening.png", the substr up to and including ':' keeps "4500:", and the rest
    // becomes out/opening.png.
    args.push_back(shot.substr(0, shot.find(':') + 1) +
                   (out / shot.substr(shot.find(':') + 1)).string());
  }
  // after goes last, so a pack folder passed there follows every option, while before goes ahead
  // of --keys.
  args.insert(args.end(), after.begin(), after.end());
  return RunHeadless(args);
}

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Reads the whole file in binary mode, without newline translation, so PNG and GIF files compare
  // byte for byte.
  return {std::istreambuf_iterator<char>(in), {}};
}

// Returns a screenshot's palette indices; a failed read is a non-fatal test failure, and the test
// then continues with whatever indices shot holds.
std::vector<uint8_t> ShotPixels(const std::filesystem::path& file) {
  testsupport::Screenshot shot;
  std::string error;
  EXPECT_TRUE(testsupport::ReadScreenshot(file.string(), shot, error)) << error;
  return shot.indices;
}

// Fixture with a copy of the built-in pack in pack_, plus a reference run without any pack whose
// shots and GIF in built_in_ every test compares against.
class PackRun : public testing::Test {
 protected:
  void SetUp() override {
    testsupport::CopyBuiltInPack(pack_);
    const RunOutput run = RunShots(built_in_, {});
    // The reference run must end with code 3, the same code the pack runs below are checked for.
    ASSERT_EQ(run.exit_code, 3) << run.err;
  }

  // Members are initialised in declaration order, so dir_ already exists when pack_ and built_in_
  // are built from it.
  TempDir dir_;
  const std::filesystem::path pack_ = dir_ / "pack";
  const std::filesystem::path built_in_ = dir_ / "built-in";
};

TEST_F(PackRun, TheBuiltInSourcesShowEveryFrameByteForByteHoweverTheFolderIsNamed) {
  struct Naming {
    const char* name;
    std::vector<std::string> after, before;
  };
  // The three namings are --content DIR, DIR as the last argument, and DIR as the very first
  // argument, ahead of --keys.
  const Naming namings[] = {{"--content DIR", {"--content", pack_.string()}, {}},
                            {"DIR after the options", {pack_.string()}, {}},
                            {"DIR before the options", {}, {pack_.string()}}};
  for (const Naming& naming : namings) {
    SCOPED_TRACE(naming.name);
    const std::filesystem::path out = dir_ / "run";
    // The same out folder serves each naming, so it is removed first; otherwise files left by one
    // naming could pass for the next one's.
    std::filesystem::remove_all(out);
    const RunOutput run = RunShots(out, naming.after, naming.before);
    EXPECT_EQ(run.exit_code, 3) << run.err;
    // A complete pack adds nothing to standard error.
    EXPECT_EQ(run.err, "");
    for (const char* file :
         {"opening.png", "page2.png", "page1.png", "credits.png", "session.gif"}) {
      EXPECT_TRUE(Bytes(out / file) == Bytes(built_in_ / file)) << file;
    }
  }
}

TEST_F(PackRun, AnEditedPageShowsAsItsSourcesSayAndNothingElseChanges) {
  // Only a title on page 2 changes, so only page2.png may differ; the opening, page 1 after Left
  // and the credits stay byte-identical.
  testsupport::EditFile(pack_ / "pages/02.txt", "Harbour Lights", "Changed Tides!");
  const std::filesystem::path out = dir_ / "edited";
  const RunOutput run = RunShots(out, {pack_.string()});
  ASSERT_EQ(run.exit_code, 3) << run.err;
  for (const char* file : {"opening.png", "page1.png", "credits.png"}) {
    EXPECT_TRUE(Bytes(out / file) == Bytes(built_in_ / file)) << file;
  }
  EXPECT_FALSE(Bytes(out / "page2.png") == Bytes(built_in_ / "page2.png"));

  // The page at rest is the picture the test's own renderer draws from the
  // pack's tables, index for index.
  pack::LoadResult loaded = pack::LoadPack(pack_);
  ASSERT_EQ(loaded.status, pack::LoadStatus::kOk);
  // tables stays alive to the end of the test, across the painting and the comparison below.
  const host::TablesInUse tables(std::move(loaded.tables));
  viewer_test::Picture page2 = viewer_test::OpeningPicture();
  viewer_test::PaintPage(page2, 2);
  EXPECT_TRUE(ShotPixels(out / "page2.png") == page2.pixels);
}

TEST_F(PackRun, MissingFontAndLogoAreTheBuiltInOnesNamedInOneLine) {
  // With font.txt and logo.png gone, the run still ends with code 3 and its screens match the
  // reference. Standard error names both missing files in one line.
  std::filesystem::remove(pack_ / "font.txt");
  std::filesystem::remove(pack_ / "logo.png");
  const std::filesystem::path out = dir_ / "partial";
  const RunOutput run = RunShots(out, {pack_.string()});
  EXPECT_EQ(run.exit_code, 3) << run.err;
  EXPECT_EQ(run.err, "infoview-headless: " + pack_.string() +
                         " has no font.txt, logo.png: the built-in ones are used\n");
  for (const char* file : {"opening.png", "page2.png", "credits.png", "session.gif"}) {
    EXPECT_TRUE(Bytes(out / file) == Bytes(built_in_ / file)) << file;
  }
}

// Runs a pack written by testsupport::WriteUnseenPack with only Right and Esc and no --max-time.
// The run must end with code 0, and UnseenPageDifference must return an empty string for the shot.
TEST(UnseenPack, AFramedPageShowsAsTheReferenceDrawsItFromTheFont) {
  TempDir dir;
  testsupport::WriteUnseenPack(dir / "pack");
  const RunOutput run =
      RunHeadless({"--content", dir / "pack", "--keys", "wait:5000 Right wait:4000 Esc", "--shot",
                   "8900:" + dir / "page2.png"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  testsupport::Screenshot shot;
  std::string error;
  ASSERT_TRUE(testsupport::ReadScreenshot(dir / "page2.png", shot, error)) << error;
  EXPECT_EQ(testsupport::UnseenPageDifference(shot), "");
}

TEST(PackErrors, ABadOrMissingPackEndsTheRunBeforeAnythingIsWritten) {
  struct Case {
    const char* name;
    // make builds the pack folder for a case. Code 65 is a pack whose content error starts with a
    // path and line inside the pack. Code 66 is a missing folder or a plain file.
    void (*make)(const std::filesystem::path& pack);
    int exit_code;
    const char* err;  // the start of standard error, after the pack folder where it names it
  };
  const Case cases[] = {
      {"a title in a colour titles may not use",
       [](const std::filesystem::path& pack) {
         testsupport::CopyBuiltInPack(pack);
         testsupport::EditFile(pack / "pages/01.txt", "W{8}ELCOME", "W{3}ELCOME");
       },
       65, "pages/01.txt:4:"},
      {"no folder", [](const std::filesystem::path&) {}, 66, "infoview-headless: "},
      {"a file, not a folder",
       [](const std::filesystem::path& pack) { std::ofstream(pack) << "T 7|\n"; }, 66,
       "infoview-headless: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::filesystem::path pack = dir / "pack", out = dir / "out";
    c.make(pack);
    // The trace file goes into out as well, so writing it would also leave out non-empty; the pack
    // folder is the last argument.
    const RunOutput run = RunShots(out, {"--trace", (out / "trace.jsonl").string(), pack.string()});
    EXPECT_EQ(run.exit_code, c.exit_code);
    // For 65 the expected start is the pack path joined with "pages/01.txt:4:", because the error
    // names the file inside the pack; the other codes start with the program name.
    const std::string err = c.exit_code == 65 ? (pack / c.err).string() : c.err;
    // rfind(err, 0) returns 0 only when err is a prefix of standard error.
    EXPECT_EQ(run.err.rfind(err, 0), 0u) << run.err;
    if (c.exit_code == 66) {
      // A missing folder or a plain file is reported in exactly one line.
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    // RunShots created out empty, so an empty folder proves no shot, GIF or trace was written.
    EXPECT_TRUE(std::filesystem::is_empty(out));
  }
}

TEST(PackOptions, TheFolderIsGivenOnce) {
  // A second positional folder after --content is refused with code 64, and the error names
  // --content.
  const RunOutput run = RunHeadless({"--content", "a", "b"});
  EXPECT_EQ(run.exit_code, 64);
  EXPECT_NE(run.err.find("--content"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace headless
