// contentc as the build and a group run it: outputs written whole or not at
// all, every problem listed, and the exit codes of the one table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "front/contentc/run_contentc.h"
#include "host/cli/exit_codes.h"
#include "pack/font_source.h"
#include "pack/indexed_png.h"
#include "pack/problem_text.h"
#include "tests/logo_import/test_pictures.h"
#include "viewer/content/table_layout.h"

namespace contentc {
namespace {

namespace fs = std::filesystem;

// The picture in a PNG file the test wrote, of the size it must have.
pack::IndexedImage ReadPng(const fs::path& path, int width, int height) {
  // The file is read whole and in binary; a missing file leaves the string empty, and the
  // decoder's verdict decides what comes back.
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::optional<pack::IndexedImage> image;
  pack::ProblemList problems;
  // Run hands the lambda a FileProblems tied to this path, so each problem the decoder records is
  // listed under the PNG's name.
  problems.Run(path.string(), [&](pack::FileProblems& file) {
    image = pack::DecodeIndexedPng(bytes, width, height, file);
  });
  // Each problem becomes its own non-fatal failure, so the test goes on. When decoding gave
  // nothing, a default IndexedImage is returned in its place.
  for (const std::string& line : pack::ProblemLines(problems.Sorted(), "")) ADD_FAILURE() << line;
  return image.value_or(pack::IndexedImage{});
}

// Each test works on its own copy of the shipped sources, in a temporary folder named after the
// test and the process id, so neither tests nor concurrent runs share files.
class ContentcRun : public testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("contentc_test_" +
             std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
             std::to_string(getpid()));
    // This clears a folder of the same name left by an earlier run, so the copy below starts from
    // nothing.
    fs::remove_all(root_);
    fs::create_directories(root_);
    // Tests edit this copy under src/, never CONTENT_SOURCE_DIR itself.
    fs::copy(CONTENT_SOURCE_DIR, root_ / "src", fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(root_); }

  // The strings in args outlive the call, so the c_str pointers in argv stay valid while
  // RunContentc runs. Both streams are emptied first, so each call's output and errors are its
  // own.
  int Run(std::vector<std::string> args) {
    std::vector<const char*> argv{"contentc"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    errors_.str("");
    out_.str("");
    return RunContentc(static_cast<int>(argv.size()), argv.data(), errors_, out_);
  }

  // Into out/ (made here: contentc makes no folder on the way to an output)
  // and out/content, which --bin-dir makes.
  int Compile() {
    fs::create_directory(root_ / "out");
    return Run({"--source", (root_ / "src").string(), "--cpp", (root_ / "out/tables.cpp").string(),
                "--bin-dir", (root_ / "out/content").string()});
  }

  // In append mode the text goes after the file's existing rows; tests break a source this way,
  // for example with a ninth credits row.
  void Append(const std::string& file, const std::string& text) {
    std::ofstream(root_ / "src" / file, std::ios::app) << text;
  }

  fs::path root_;
  std::ostringstream errors_;
  std::ostringstream out_;
};

TEST_F(ContentcRun, WritesTheSourceAndEveryRawTable) {
  ASSERT_EQ(Compile(), 0) << errors_.str();
  EXPECT_GT(fs::file_size(root_ / "out/tables.cpp"), 0u);
  for (const content::TableEntry& table : content::kTables)
    EXPECT_EQ(fs::file_size(root_ / "out/content" / table.file_name), table.bytes);
  // A name that starts with '.' counts as a temporary file that a whole-or-nothing write failed to
  // remove.
  for (const auto& entry : fs::recursive_directory_iterator(root_ / "out"))
    EXPECT_NE(entry.path().filename().string()[0], '.') << "a temporary file left";
}

// Each case runs twice: once as given, expecting its exact one-line summary, and once with
// --quiet, expecting nothing on standard output.
TEST_F(ContentcRun, SaysWhatItDidInOneLineAnOutputAndNothingWhenQuiet) {
  const std::string src = (root_ / "src").string(), out = (root_ / "out").string();
  fs::create_directory(root_ / "out");
  const struct {
    std::vector<std::string> args;
    std::string said;
  } cases[] = {
      {{"--check", src}, src + ": no problems\n"},
      // The tables' sizes are fixed; a file's is its own.
      {{src, "--bin-dir", out + "/bin"}, "wrote " + out + "/bin/ (6 tables, 55,160 bytes)\n"},
      {{"--new", out + "/mypack"}, "wrote " + out + "/mypack/ (a new pack)\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.args), 0) << errors_.str();
    EXPECT_EQ(out_.str(), c.said);
    EXPECT_EQ(errors_.str(), "");
    // The new pack is removed before the quiet run because --new refuses a folder that holds
    // files, as NewRefusesAFolderThatHoldsFilesAndAFile shows.
    fs::remove_all(root_ / "out/mypack");
    std::vector<std::string> quiet = c.args;
    quiet.push_back("--quiet");
    EXPECT_EQ(Run(quiet), 0) << errors_.str();
    EXPECT_EQ(out_.str(), "");
  }
}

// The first compile leaves outputs behind, so the failing compile after it shows they are kept:
// font.bin's write time must not move.
TEST_F(ContentcRun, BrokenSourceWritesNothingAndKeepsOldOutputs) {
  ASSERT_EQ(Compile(), 0) << errors_.str();
  fs::path font = root_ / "out/content/font.bin";
  auto before = fs::last_write_time(font);
  Append("credits.txt", "C 5|a ninth row\n");
  EXPECT_EQ(Compile(), host::kExitBadPack);
  EXPECT_NE(errors_.str().find("credits.txt:"), std::string::npos) << errors_.str();
  EXPECT_NE(errors_.str().find("the file has 9 rows"), std::string::npos) << errors_.str();
  EXPECT_EQ(fs::last_write_time(font), before);

  // With the --bin-dir folder gone, a failing compile must not make it again.
  fs::remove_all(root_ / "out/content");
  EXPECT_EQ(Compile(), host::kExitBadPack);
  EXPECT_FALSE(fs::exists(root_ / "out/content"));
}

// Problems in two files, a ninth credits row and a missing page 04, must both be listed in one
// run, so the check does not stop at the first.
TEST_F(ContentcRun, CheckListsEveryProblemAndWritesNothing) {
  Append("credits.txt", "C 5|a ninth row\n");
  fs::remove(root_ / "src/pages/04.txt");
  EXPECT_EQ(Run({"--check", (root_ / "src").string()}), host::kExitBadPack);
  EXPECT_NE(errors_.str().find("credits.txt:"), std::string::npos) << errors_.str();
  const std::string missing = (root_ / "src/pages/04.txt").string() + ": missing";
  EXPECT_NE(errors_.str().find(missing), std::string::npos) << errors_.str();
  // Afterwards the root still holds only src: --check writes nothing beside the pack.
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(root_), {}),
            std::vector<fs::path>{root_ / "src"});
}

// What a pack or a file name holds reaches standard error escaped and cut:
// no escape sequence in a page, a file name or the folder's name drives the
// terminal, and a row of most of a megabyte is not echoed whole.
TEST_F(ContentcRun, MessagesShowControlCharactersEscapedAndLongTextCut) {
  // The pack's own folder name carries an escape sequence, so every path in a message tests the
  // escaping.
  const fs::path pack = root_ / "pack\x1b[2J";
  fs::rename(root_ / "src", pack);
  std::ifstream in(pack / "pages/04.txt");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  // This finds the first row that starts with "B " after a newline; the +1 skips that newline.
  const size_t row = text.find("\nB ") + 1;
  // The row's text, up to the next newline, becomes control characters followed by 900000 'y's, so
  // its message must be both escaped and cut.
  text.replace(row, text.find('\n', row) - row,
               "B 7|{\x1b]0;retitled\x07" + std::string(900000, 'y') + "}");
  std::ofstream(pack / "pages/04.txt", std::ios::trunc) << text;
  // A stray file under pages/ whose name has an escape sequence gives the "not a page" message.
  std::ofstream(pack / "pages/x\x1b[31m.txt") << "stray";

  EXPECT_EQ(Run({"--check", pack.string()}), host::kExitBadPack);
  std::string said = errors_.str();
  // A missing folder whose name has an escape sequence covers the no-such-folder message too.
  EXPECT_EQ(Run({"--check", (root_ / "none\x1b[2J").string()}), host::kExitNoPack);
  said += errors_.str();
  // Across both runs, no byte below 0x20 other than newline, and no 0x7f, may reach standard
  // error.
  EXPECT_EQ(std::count_if(said.begin(), said.end(),
                          [](unsigned char c) { return (c < 0x20 && c != '\n') || c == 0x7f; }),
            0);
  std::istringstream lines(said);
  // Every line stays under 400 characters, so the row of nearly a megabyte is cut.
  for (std::string line; std::getline(lines, line);) EXPECT_LT(line.size(), 400u) << line;
  // Each control character must appear as the four printable characters of its \x escape.
  EXPECT_NE(said.find("pack\\x1b[2J/pages/04.txt:"), std::string::npos) << said;
  EXPECT_NE(said.find("'{\\x1b]0;retitled\\x07yyy"), std::string::npos) << said;
  EXPECT_NE(said.find("pages/x\\x1b[31m.txt: not a page"), std::string::npos) << said;
  EXPECT_NE(said.find("none\\x1b[2J: no such folder"), std::string::npos) << said;
}

// The message is exactly one line, prefixed with the program's name. The compile mode gives the
// same exit code and writes no --cpp output.
TEST_F(ContentcRun, MissingFolderIsOneLineAnd66) {
  EXPECT_EQ(Run({"--check", (root_ / "none").string()}), host::kExitNoPack);
  const std::string none = (root_ / "none").string();
  EXPECT_EQ(errors_.str(), "contentc: " + none + ": no such folder\n");
  EXPECT_EQ(Run({(root_ / "none").string(), "--cpp", (root_ / "t.cpp").string()}),
            host::kExitNoPack);
  EXPECT_FALSE(fs::exists(root_ / "t.cpp"));
}

TEST_F(ContentcRun, NewPackPassesEveryRuleAndHoldsEverySource) {
  const fs::path fresh = root_ / "fresh";
  ASSERT_EQ(Run({"--new", fresh.string()}), 0) << errors_.str();
  // README, logo, background, credits and pages 01 to 12 must all be written.
  for (const char* name :
       {"README.txt", "logo.png", "background.txt", "credits.txt", "pages/01.txt", "pages/12.txt"})
    EXPECT_TRUE(fs::is_regular_file(fresh / name)) << name;
  // The built-in font stands in, with the box characters a page frames with.
  EXPECT_FALSE(fs::exists(fresh / "font.txt"));
  std::ifstream members(fresh / "pages/04.txt");
  const std::string page((std::istreambuf_iterator<char>(members)), {});
  // Page 04 of the new pack must frame with the box-drawing characters the built-in font draws.
  for (const char* line : {"╔", "═", "╗", "║", "╚", "╝"})
    EXPECT_NE(page.find(line), std::string::npos) << line;
  EXPECT_EQ(Run({"--check", fresh.string()}), 0) << errors_.str();
  EXPECT_EQ(errors_.str(), "");
  // No temporary folder is left beside it.
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(root_), {}).size(), 2u);

  // An empty folder may take a new pack too.
  fs::create_directory(root_ / "empty");
  // Unlike a folder that holds files, an existing empty folder is taken.
  EXPECT_EQ(Run({"--new", (root_ / "empty").string()}), 0) << errors_.str();
  EXPECT_TRUE(fs::is_regular_file(root_ / "empty/pages/05.txt"));
}

// The font a pack got from --new while the built-in one drew placeholders
// above ASCII: noted as such, and only when it is that font exactly.
TEST_F(ContentcRun, CheckNotesACopyOfTheEarlierBuiltInFont) {
  // The hex file is parsed so that lines starting with '#' are skipped and every two hex digits
  // make one byte; the i + 1 test drops an odd last digit.
  std::ifstream hex(EARLIER_FONT_HEX);
  pack::Font earlier{};
  size_t at = 0;
  for (std::string line; std::getline(hex, line);)
    for (size_t i = 0; !line.starts_with('#') && i + 1 < line.size(); i += 2)
      earlier.at(at++) = static_cast<uint8_t>(std::stoi(line.substr(i, 2), nullptr, 16));
  // The file must fill the font exactly; a short file would leave bytes at zero.
  ASSERT_EQ(at, earlier.size());
  const std::string note = "font.txt: note: a copy of the earlier built-in font";

  std::ofstream(root_ / "src/font.txt") << pack::FontGlyphsText(earlier);
  EXPECT_EQ(Run({"--check", (root_ / "src").string()}), 0);
  // The note must be the first thing on standard error, at position 0, while the exit code stays
  // 0.
  EXPECT_EQ(errors_.str().find(note), 0u) << errors_.str();

  // The index is 'A' times kGlyphRows, 65 * kGlyphRows; changing that one byte makes the font no
  // longer the earlier one exactly, so the note must go.
  earlier['A' * pack::kGlyphRows] = 0x18;  // a glyph of its own
  std::ofstream(root_ / "src/font.txt") << pack::FontGlyphsText(earlier);
  EXPECT_EQ(Run({"--check", (root_ / "src").string()}), 0);
  EXPECT_EQ(errors_.str(), "");
}

// Both refusals exit with kExitCannotWrite and give exact one-line messages; src must not gain a
// README.
TEST_F(ContentcRun, NewRefusesAFolderThatHoldsFilesAndAFile) {
  EXPECT_EQ(Run({"--new", (root_ / "src").string()}), host::kExitCannotWrite);
  EXPECT_EQ(errors_.str(), "contentc: " + (root_ / "src").string() +
                               " is a folder that holds files; a new pack needs a new folder\n");
  EXPECT_FALSE(fs::exists(root_ / "src/README.txt"));
  std::ofstream(root_ / "file") << "x";
  EXPECT_EQ(Run({"--new", (root_ / "file").string()}), host::kExitCannotWrite);
  EXPECT_EQ(errors_.str(), "contentc: " + (root_ / "file").string() +
                               " is a file; a new pack needs a new folder\n");
  // The root holds only src and the file: nothing was made for either refusal.
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(root_), {}).size(), 2u);
}

// blocker is a file, so the folder blocker/x can never be made, and the --bin-dir output is a
// write error.
TEST_F(ContentcRun, UnwritableOutputIsAWriteError) {
  std::ofstream(root_ / "blocker") << "a file where a folder should be";
  EXPECT_EQ(
      Run({"--source", (root_ / "src").string(), "--bin-dir", (root_ / "blocker/x").string()}),
      host::kExitCannotWrite);
  EXPECT_NE(errors_.str().find("cannot write"), std::string::npos) << errors_.str();
}

// Each line is a usage error: no arguments, an unknown option, --page without --preview, page 13
// (beyond pages 01 to 12), a second source, --check with an output, --new with --check, and --new
// with a second name.
TEST_F(ContentcRun, BadCommandLines) {
  EXPECT_EQ(Run({}), host::kExitUsage);
  EXPECT_EQ(Run({"--source", "x", "--bogus"}), host::kExitUsage);
  EXPECT_EQ(Run({"--source", "x", "--page", "3"}), host::kExitUsage);  // --page needs --preview
  EXPECT_EQ(Run({"--source", "x", "--preview", "p.png", "--page", "13"}), host::kExitUsage);
  EXPECT_EQ(Run({"--source", "x", "y"}), host::kExitUsage);
  EXPECT_EQ(Run({"--check", "x", "--cpp", "t.cpp"}), host::kExitUsage);
  EXPECT_EQ(Run({"--new", "x", "--check"}), host::kExitUsage);
  EXPECT_EQ(Run({"--new", "x", "y"}), host::kExitUsage);
}

// Standard output, where help2man reads them for the manual page.
TEST_F(ContentcRun, HelpAndVersionGoToTheOutput) {
  // The version line is joined from string literals around the INFOVIEW_VERSION macro, so it
  // checks the exact version text.
  const struct {
    const char* option;
    std::string starts;
  } kCases[] = {
      {"--help", "contentc: checks a pack"},
      {"--version", "contentc " INFOVIEW_VERSION "\nCopyright (c) 2026 the infoview developers.\n"
                    "GPL-3 licence, as distributed"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Run({c.option}), 0) << c.option;
    EXPECT_EQ(errors_.str(), "") << c.option;
    EXPECT_TRUE(out_.str().starts_with(c.starts)) << out_.str();
  }
}

// Page 2 is previewed into a full 640x480 picture with a 256-entry palette.
TEST_F(ContentcRun, PreviewIsTheWholeScreen) {
  fs::path picture = root_ / "preview.png";
  ASSERT_EQ(
      Run({"--source", (root_ / "src").string(), "--preview", picture.string(), "--page", "2"}), 0)
      << errors_.str();
  pack::IndexedImage image = ReadPng(picture, 640, 480);
  // Light grey (7) shows as its DAC level 42 in 8 bits.
  ASSERT_EQ(image.palette.size(), 256u);
  // A level of 42 out of 63, scaled to 8 bits, is 42 * 255 / 63 = 170.
  EXPECT_EQ(image.palette[7], (pack::Rgb{170, 170, 170}));
}

// A photograph (a JPEG its camera stored turned, with the EXIF tag) and a
// picture with alpha become logos that load with the pack and are previewed
// on the opening screen.
TEST_F(ContentcRun, ImportedLogosKeepTheRules) {
  // One photograph and one picture with alpha are written as sources for the import.
  testpictures::WriteJpeg((root_ / "photo.jpg").string(), testpictures::Photo, 640, 480, 6);
  testpictures::WritePng((root_ / "badge.png").string(), testpictures::BadgeWithAlpha, 300, 100);
  for (const char* picture : {"photo.jpg", "badge.png"}) {
    SCOPED_TRACE(picture);
    fs::path logo = root_ / "src/logo.png", preview = root_ / "opening.png";
    ASSERT_EQ(Run({"--import-logo", (root_ / picture).string(), "--output", logo.string(),
                   "--preview", preview.string()}),
              0)
        << errors_.str();
    EXPECT_EQ(errors_.str(), "");
    EXPECT_NE(out_.str().find("mean colour error"), std::string::npos) << out_.str();
    // The "turned upright" note must appear for the photo and for no other picture.
    EXPECT_EQ(out_.str().find("turned upright") != std::string::npos,
              std::string(picture) == "photo.jpg")
        << out_.str();
    // The imported logo must pass --check as part of the pack it was written into.
    EXPECT_EQ(Run({"--check", (root_ / "src").string()}), 0) << errors_.str();
    // The preview shows the new logo where the screen has it.
    pack::IndexedImage opening = ReadPng(preview, 640, 480);
    pack::IndexedImage written = ReadPng(logo, 203, 88);
    // Each logo pixel must match the opening preview at x offset 218 and y offset 25; the logo's
    // first pixel is at 25 * 640 + 218 = 16218.
    for (int y = 0; y < 88; ++y)
      for (int x = 0; x < 203; ++x)
        ASSERT_EQ(opening.pixels[(25 + y) * 640 + 218 + x], written.pixels[y * 203 + x]);
  }
}

// Each failing import must give its own exit code and message, leave new/ empty and make no
// preview.
TEST_F(ContentcRun, LogoImportThatFailsWritesNothing) {
  std::ofstream(root_ / "noise.jpg") << "\xff\xd8\xff and then nothing like a picture";
  testpictures::WritePng((root_ / "badge.png").string(), testpictures::BadgeWithAlpha, 30, 10);
  fs::path logo = root_ / "new/logo.png";
  const struct {
    std::vector<std::string> args;
    int code;
    const char* message;
  } cases[] = {
      {{"--import-logo", (root_ / "missing.png").string(), "--output", logo.string()},
       host::kExitNoPack,
       "cannot read the file"},
      {{"--import-logo", (root_ / "noise.jpg").string(), "--output", logo.string()},
       host::kExitBadPack,
       "the JPEG picture is broken"},
      // The preview's pack is the output's folder, which holds no pack.
      {{"--import-logo", (root_ / "badge.png").string(), "--output", logo.string(), "--preview",
        (root_ / "p.png").string()},
       host::kExitBadPack,
       "does not load"},
      {{"--import-logo", (root_ / "badge.png").string(), "--output", (root_ / "src").string()},
       host::kExitCannotWrite,
       "cannot write"},
      {{"--import-logo", (root_ / "badge.png").string()}, host::kExitUsage, "--output"},
      {{"--import-logo", (root_ / "badge.png").string(), "--output", logo.string(), "--cpp", "x"},
       host::kExitUsage,
       "--import-logo takes only"},
  };
  // new/ exists, so the output's folder is present and each failure comes from its case, not from
  // a missing folder.
  fs::create_directory(root_ / "new");
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.args), c.code) << c.message;
    EXPECT_NE(errors_.str().find(c.message), std::string::npos) << errors_.str();
    EXPECT_TRUE(fs::is_empty(root_ / "new")) << c.message;
    EXPECT_FALSE(fs::exists(root_ / "p.png"));
  }
}

}  // namespace
}  // namespace contentc
