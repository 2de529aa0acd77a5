// contentc as the build runs it: outputs written whole, or not at all.
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "front/common/exit_codes.h"
#include "front/contentc/run_contentc.h"
#include "pack/indexed_png.h"
#include "tests/logo_import/test_pictures.h"

namespace contentc {
namespace {

namespace fs = std::filesystem;

class ContentcRun : public testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("contentc_test_" +
             std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
             std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    fs::copy(CONTENT_SOURCE_DIR, root_ / "src", fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(root_); }

  int Run(std::vector<std::string> args) {
    std::vector<const char*> argv{"contentc"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    errors_.str("");
    out_.str("");
    return RunContentc(static_cast<int>(argv.size()), argv.data(), errors_, out_);
  }

  int Compile() {
    return Run({"--source", (root_ / "src").string(), "--cpp", (root_ / "out/tables.cpp").string(),
                "--bin-dir", (root_ / "out/content").string()});
  }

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
  const std::pair<const char*, uintmax_t> tables[] = {
      {"pagestore.bin", 26880}, {"background.bin", 4800}, {"credits.bin", 752},
      {"font.bin", 4096},       {"logo.bin", 17864},      {"logopal.bin", 768}};
  for (const auto& [name, size] : tables)
    EXPECT_EQ(fs::file_size(root_ / "out/content" / name), size);
  for (const auto& entry : fs::recursive_directory_iterator(root_ / "out"))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

TEST_F(ContentcRun, BrokenSourceWritesNothingAndKeepsOldOutputs) {
  ASSERT_EQ(Compile(), 0) << errors_.str();
  fs::path font = root_ / "out/content/font.bin";
  auto before = fs::last_write_time(font);
  Append("credits.txt", "C 5|a ninth row\n");
  EXPECT_EQ(Compile(), front::kExitBadPack);
  EXPECT_NE(errors_.str().find("credits.txt:"), std::string::npos) << errors_.str();
  EXPECT_NE(errors_.str().find("the file has 9 rows"), std::string::npos) << errors_.str();
  EXPECT_EQ(fs::last_write_time(font), before);

  fs::remove_all(root_ / "out");
  EXPECT_EQ(Compile(), front::kExitBadPack);
  EXPECT_FALSE(fs::exists(root_ / "out"));
}

TEST_F(ContentcRun, ExtraPageFileIsAnError) {
  std::ofstream(root_ / "src/pages/13.txt") << "T 7|\n";
  EXPECT_EQ(Compile(), front::kExitBadPack);
  EXPECT_NE(errors_.str().find("pages/13.txt: there are exactly twelve pages"), std::string::npos)
      << errors_.str();
}

TEST_F(ContentcRun, MissingSourceIsAnError) {
  fs::remove(root_ / "src/credits.txt");
  EXPECT_EQ(Compile(), front::kExitBadPack);
  EXPECT_EQ(errors_.str(), "credits.txt: cannot read the file\n");
}

TEST_F(ContentcRun, LogoThatIsNoIndexedPngIsAnError) {
  std::ofstream(root_ / "src/logo.png", std::ios::trunc) << "not a picture";
  EXPECT_EQ(Compile(), front::kExitBadPack);
  EXPECT_EQ(errors_.str().rfind("logo.png: not a readable PNG file", 0), 0u) << errors_.str();

  png_image rgb{};
  rgb.version = PNG_IMAGE_VERSION;
  rgb.width = 203;
  rgb.height = 88;
  rgb.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> pixels(203 * 88 * 3, 0);
  ASSERT_TRUE(png_image_write_to_file(&rgb, (root_ / "src/logo.png").c_str(), 0, pixels.data(), 0,
                                      nullptr));
  EXPECT_EQ(Compile(), front::kExitBadPack);
  EXPECT_EQ(errors_.str(), "logo.png: the logo must be an indexed (palette) PNG\n");
}

TEST_F(ContentcRun, UnwritableOutputIsAWriteError) {
  std::ofstream(root_ / "blocker") << "a file where a folder should be";
  EXPECT_EQ(
      Run({"--source", (root_ / "src").string(), "--bin-dir", (root_ / "blocker/x").string()}),
      front::kExitCannotWrite);
  EXPECT_NE(errors_.str().find("cannot write"), std::string::npos) << errors_.str();
}

TEST_F(ContentcRun, BadCommandLines) {
  EXPECT_EQ(Run({}), front::kExitUsage);
  EXPECT_EQ(Run({"--source", "x", "--bogus"}), front::kExitUsage);
  EXPECT_EQ(Run({"--source", "x", "--page", "3"}), front::kExitUsage);  // --page needs --preview
  EXPECT_EQ(Run({"--source", "x", "--preview", "p.png", "--page", "13"}), front::kExitUsage);
}

TEST_F(ContentcRun, PreviewIsTheWholeScreen) {
  fs::path picture = root_ / "preview.png";
  ASSERT_EQ(
      Run({"--source", (root_ / "src").string(), "--preview", picture.string(), "--page", "2"}), 0)
      << errors_.str();
  pack::IndexedImage image = pack::ReadIndexedPng(picture.string(), "preview.png");
  EXPECT_EQ(image.width, 640);
  EXPECT_EQ(image.height, 480);
  // Light grey (7) shows as its DAC level 42 in 8 bits.
  ASSERT_EQ(image.palette.size(), 256u);
  EXPECT_EQ(image.palette[7], (pack::Rgb{170, 170, 170}));
}

// A photograph (a JPEG its camera stored turned, with the EXIF tag) and a
// picture with alpha become logos that load with the pack and are previewed
// on the opening screen.
TEST_F(ContentcRun, ImportedLogosKeepTheRules) {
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
    EXPECT_EQ(out_.str().find("turned upright") != std::string::npos,
              std::string(picture) == "photo.jpg")
        << out_.str();
    EXPECT_EQ(Run({"--check", (root_ / "src").string()}), 0) << errors_.str();
    // The preview shows the new logo where the screen has it.
    pack::IndexedImage opening = pack::ReadIndexedPng(preview.string(), "opening.png");
    pack::IndexedImage written = pack::ReadIndexedPng(logo.string(), "logo.png");
    for (int y = 0; y < 88; ++y)
      for (int x = 0; x < 203; ++x)
        ASSERT_EQ(opening.pixels[(25 + y) * 640 + 218 + x], written.pixels[y * 203 + x]);
  }
}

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
       front::kExitNoPack,
       "cannot read the file"},
      {{"--import-logo", (root_ / "noise.jpg").string(), "--output", logo.string()},
       front::kExitBadPack,
       "the JPEG picture is broken"},
      // The preview's pack is the output's folder, which holds no pack.
      {{"--import-logo", (root_ / "badge.png").string(), "--output", logo.string(), "--preview",
        (root_ / "p.png").string()},
       front::kExitBadPack,
       "does not load"},
      {{"--import-logo", (root_ / "badge.png").string(), "--output", (root_ / "src").string()},
       front::kExitCannotWrite,
       "cannot write"},
      {{"--import-logo", (root_ / "badge.png").string()}, front::kExitUsage, "--output"},
      {{"--import-logo", (root_ / "badge.png").string(), "--output", logo.string(), "--cpp", "x"},
       front::kExitUsage,
       "--import-logo takes only"},
  };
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
