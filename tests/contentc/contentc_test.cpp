// contentc as the build runs it: outputs written whole, or not at all.
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "front/common/exit_codes.h"
#include "front/contentc/run_contentc.h"
#include "pack/indexed_png.h"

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
    return RunContentc(static_cast<int>(argv.size()), argv.data(), errors_);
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

}  // namespace
}  // namespace contentc
