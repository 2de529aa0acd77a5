// contentc --exe and --web: a pack written into the viewer's executable and
// into its web page from their templates, by contentc alone (no compiler on
// PATH), all or nothing, and templates that are not the viewer's refused.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/cli/exit_codes.h"
#include "pack/load_pack.h"
#include "pack/table_files.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

class Shipping : public testing::Test {
 protected:
  void SetUp() override {
    fs::copy(CONTENT_SOURCE_DIR, dir_ / "pack", fs::copy_options::recursive);
    fs::create_directory(dir_ / "bin");  // PATH: no g++, no emcc, nothing
  }

  // contentc as a group runs it: a program of its own, with a PATH that
  // holds no compiler or linker.
  testsupport::RunOutput Contentc(std::vector<std::string> args) {
    args.insert(args.begin(), {"/usr/bin/env", "PATH=" + dir_ / "bin", CONTENTC});
    return testsupport::Run(args);
  }

  std::string Segment() {
    pack::LoadResult loaded = pack::LoadPack(dir_ / "pack");
    EXPECT_EQ(loaded.status, pack::LoadStatus::kOk);
    std::vector<uint8_t> segment = pack::TableBlock(loaded.tables);
    return {segment.begin(), segment.end()};
  }

  testsupport::TempDir dir_;
};

TEST_F(Shipping, ExeIsTheTemplateWithThePacksTables) {
  if (!fs::exists(INFOVIEW_EXE)) GTEST_SKIP() << INFOVIEW_EXE << " is not built (no real-mode g++)";
  std::ofstream(dir_ / "pack/credits.txt", std::ios::app) << "; a pack of its own\n";
  std::ifstream in(dir_ / "pack/pages/02.txt");
  std::string page((std::istreambuf_iterator<char>(in)), {});
  for (char& c : page)
    if (c == 'e') c = 'E';  // capitals in the body: still every rule
  std::ofstream(dir_ / "pack/pages/02.txt", std::ios::trunc) << page;

  // The template by default: INFOVIEW.EXE in the data folder of the build
  // tree contentc runs from.
  testsupport::RunOutput run = Contentc({dir_ / "pack", "--exe", dir_ / "PACK.EXE"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  std::string exe = Read(dir_ / "PACK.EXE"), built = Read(INFOVIEW_EXE);
  ASSERT_EQ(exe.size(), built.size());
  std::string segment = Segment();
  EXPECT_EQ(exe.substr(32, segment.size()), segment);
  EXPECT_NE(exe, built);
  EXPECT_EQ(exe.substr(0, 32), built.substr(0, 32));
  EXPECT_EQ(exe.substr(32 + segment.size()), built.substr(32 + segment.size()));
}

TEST_F(Shipping, ForeignOrBrokenTemplatesAreRefusedAndNothingIsWritten) {
  std::string built = fs::exists(INFOVIEW_EXE) ? Read(INFOVIEW_EXE) : "MZ";
  std::ofstream(dir_ / "cut.exe", std::ios::binary) << built.substr(0, built.size() / 2);
  std::ofstream(dir_ / "text.exe") << "echo hello\n";
  std::ofstream(dir_ / "page.html") << "<!doctype html><p>some other page</p>\n";
  std::ofstream(dir_ / "OLD.EXE") << "an earlier executable";
  fs::create_directory(dir_ / "web");
  std::ofstream(dir_ / "web/.infoview-web") << "not quite the marker";
  mkfifo((dir_ / "pipe").c_str(), 0600);  // read, it would wait for a writer
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--exe", dir_ / "OLD.EXE", "--exe-template", dir_ / "cut.exe"}, "refused as the template"},
      {{"--exe", dir_ / "OLD.EXE", "--exe-template", dir_ / "text.exe"}, "no MZ header"},
      {{"--exe", dir_ / "OLD.EXE", "--exe-template", dir_ / "missing.exe"}, "is not there"},
      {{"--web", dir_ / "new", "--page-template", dir_ / "page.html"}, "refused as the page"},
      {{"--web", dir_ / "new", "--page-template", dir_ / "missing.html"}, "is not there"},
      {{"--exe", dir_ / "OLD.EXE", "--exe-template", dir_ / "pipe"},
       "pipe: a pipe, not the viewer's DOS executable"},
      {{"--web", dir_ / "new", "--page-template", dir_ / "bin"}, "bin: a folder, not the page"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{dir_ / "pack"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    testsupport::RunOutput run = Contentc(args);
    EXPECT_EQ(run.exit_code, host::kExitNoTemplate) << c.message << ": " << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(Read(dir_ / "OLD.EXE"), "an earlier executable");
    EXPECT_FALSE(fs::exists(dir_ / "new"));
  }
  // A folder that only looks like an earlier output is not replaced, and the
  // executable asked for in the same run is not written either.
  if (fs::exists(PAGE_TEMPLATE)) {
    std::vector<std::string> args{dir_ / "pack", "--web", dir_ / "web", "--page-template",
                                  PAGE_TEMPLATE};
    if (fs::exists(INFOVIEW_EXE)) args.insert(args.end(), {"--exe", dir_ / "OLD.EXE"});
    testsupport::RunOutput run = Contentc(args);
    EXPECT_EQ(run.exit_code, host::kExitCannotWrite) << run.err;
    EXPECT_EQ(Read(dir_ / "web/.infoview-web"), "not quite the marker");
    EXPECT_EQ(Read(dir_ / "OLD.EXE"), "an earlier executable");
  }
  std::vector<std::string> left = dir_.Files();
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"OLD.EXE", "bin", "cut.exe", "pack", "page.html",
                                            "pipe", "text.exe", "web"}));
}

TEST_F(Shipping, AMissingTemplateNamesEveryPlaceLookedIn) {
  // contentc installed where no template is: beside it, and in no build tree.
  fs::create_directories(dir_ / "opt/bin");
  fs::copy_file(CONTENTC, dir_ / "opt/bin/contentc");
  const struct {
    const char* option;
    std::string message;
  } cases[] = {
      {"--exe", "contentc: the viewer's DOS executable is not there; looked for " +
                    (fs::path(dir_ / "opt/share/infoview/INFOVIEW.EXE")).string() +
                    " (build it, reinstall, or name it with --exe-template)\n"},
      {"--web", "contentc: the page template is not there; looked for " +
                    (fs::path(dir_ / "opt/share/infoview/page-template.html")).string() +
                    " (build the web page with emscripten, reinstall, or name it with "
                    "--page-template)\n"},
  };
  for (const auto& c : cases) {
    const testsupport::RunOutput run =
        testsupport::Run({dir_ / "opt/bin/contentc", dir_ / "pack", c.option, dir_ / "out"});
    EXPECT_EQ(run.exit_code, host::kExitNoTemplate);
    EXPECT_EQ(run.err, c.message);
  }
}

TEST_F(Shipping, WebFolderIsWrittenWholeAndReplacesOnlyItsOwnKind) {
  if (!fs::exists(PAGE_TEMPLATE)) GTEST_SKIP() << PAGE_TEMPLATE << " is not built (no emscripten)";
  const fs::path web = dir_ / "site/page";
  fs::create_directory(dir_ / "site");
  auto write = [&] {
    return Contentc({dir_ / "pack", "--web", web, "--page-template", PAGE_TEMPLATE});
  };
  testsupport::RunOutput run = write();
  ASSERT_EQ(run.exit_code, 0) << run.err;
  std::string page = Read(web / "index.html");
  EXPECT_NE(page.find("infoview-pack"), std::string::npos);
  EXPECT_EQ(page.find("INFOVIEW-PACK-TABLES"), std::string::npos);
  EXPECT_NE(page.find("Permission is hereby granted"), std::string::npos);  // the notices
  EXPECT_NE(page.find("musl"), std::string::npos);

  // An earlier output is replaced whole, but not over files added to it.
  std::ofstream(web / "stray.txt") << "left by hand";
  run = write();
  EXPECT_EQ(run.exit_code, host::kExitCannotWrite) << run.err;
  EXPECT_NE(run.err.find("did not write (stray.txt)"), std::string::npos) << run.err;
  EXPECT_EQ(Read(web / "stray.txt"), "left by hand");
  fs::remove(web / "stray.txt");
  run = write();
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(Read(web / "index.html"), page);

  // A failed write leaves the old folder whole: here the template goes bad.
  run = Contentc({dir_ / "pack", "--web", web, "--page-template", dir_ / "pack/credits.txt"});
  EXPECT_EQ(run.exit_code, host::kExitNoTemplate);
  EXPECT_EQ(Read(web / "index.html"), page);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir_ / "site"))
    names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"page"});  // no temporary sibling left

  // Not ours: a folder without the marker, a file, a link to our own folder.
  fs::create_directory(dir_ / "mine");
  std::ofstream(dir_ / "file") << "x";
  fs::create_directory_symlink(web, dir_ / "link");
  for (const char* target : {"mine", "file", "link"}) {
    run = Contentc({dir_ / "pack", "--web", dir_ / target, "--page-template", PAGE_TEMPLATE});
    EXPECT_EQ(run.exit_code, host::kExitCannotWrite) << target;
    EXPECT_NE(run.err.find("not an earlier output"), std::string::npos) << run.err;
  }
  EXPECT_TRUE(fs::is_empty(dir_ / "mine"));
}

}  // namespace
