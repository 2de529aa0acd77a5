// infoview itself on a virtual X display (Xvfb): the window shows what the
// headless front shows, keys typed with xdotool reach the viewer, Esc and the
// close button end it with 0; and without a display it says what to run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <thread>

#include "tests/sdl/close_window.h"
#include "tests/support/built_in_pack.h"
#include "tests/support/child_process.h"
#include "tests/support/screen_compare.h"
#include "tests/support/screenshot.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unseen_pack.h"
#include "tests/support/virtual_display.h"
#include "tests/support/window_capture.h"

namespace {

using namespace std::chrono_literals;

const std::string kInfoview = INFOVIEW;
const std::string kHeadless = INFOVIEW_HEADLESS;

TEST(WindowFront, WithoutADisplaySaysSoAndSuggestsTheHeadlessFront) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  const testsupport::RunOutput run = testsupport::Run({kInfoview});
  EXPECT_EQ(run.exit_code, 69);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("infoview-headless"), std::string::npos) << run.err;
}

TEST(WindowFront, ABadWindowOptionGivesOneLineAnd64) {
  for (const char* bad : {"0", "17", "two"}) {
    const testsupport::RunOutput run = testsupport::Run({kInfoview, "--scale", bad});
    EXPECT_EQ(run.exit_code, 64) << bad;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_NE(run.err.find("--scale"), std::string::npos) << run.err;
  }
}

TEST(WindowFront, ARefusalWritesOnlyItsMessageAndEndsWithTheViewersCode) {
  const testsupport::VirtualDisplay display;
  ASSERT_TRUE(display.ready()) << display.error();
  struct Case {
    const char* option;
    const char* value;
    int code;
    const char* message;
  };
  for (const Case& c : {Case{"--no-vbe", nullptr, 2, "Get a SVGA bud!\n"},
                        Case{"--free-memory", "399999", 1, "I need 400k of RAM please!\n"}}) {
    std::vector<std::string> argv{kInfoview, c.option};
    if (c.value != nullptr) argv.push_back(c.value);
    const testsupport::RunOutput run = testsupport::Run(argv);
    EXPECT_EQ(run.exit_code, c.code) << c.option;
    EXPECT_EQ(run.err, c.message);
    EXPECT_EQ(run.out, "");
  }
}

class WindowOnXvfb : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display_.ready()) << display_.error();
    std::vector<std::string> argv{kInfoview, "--scale", "1"};
    argv.insert(argv.end(), extra_args_.begin(), extra_args_.end());
    infoview_ = std::make_unique<testsupport::ChildProcess>(argv, -1, dir_ / "infoview.log");
    for (auto end = std::chrono::steady_clock::now() + 20s;
         window_.empty() && std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(100ms)) {
      window_ =
          testsupport::Run({"xdotool", "search", "--onlyvisible", "--name", "^infoview$"}).out;
      window_ = window_.substr(0, window_.find('\n'));
    }
    ASSERT_FALSE(window_.empty()) << "no infoview window appeared";
  }

  // What infoview-headless shows at ms with the key script keys, of the pack
  // in the folder pack (the built-in one when empty).
  testsupport::Screenshot HeadlessShot(const std::string& keys, int ms,
                                       const std::string& pack = "") {
    const std::string path = dir_ / ("expected-" + std::to_string(ms) + ".png");
    std::vector<std::string> argv{kHeadless, "--keys", keys, "--shot",
                                  std::to_string(ms) + ":" + path};
    if (!pack.empty()) argv.push_back(pack);
    const testsupport::RunOutput run = testsupport::Run(argv);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    testsupport::Screenshot shot;
    std::string error;
    EXPECT_TRUE(testsupport::ReadScreenshot(path, shot, error)) << error;
    return shot;
  }

  void Type(const std::string& key) {
    testsupport::Run({"xdotool", "windowfocus", window_});
    testsupport::Run({"xdotool", "key", key});
  }

  // Captures the window until it shows `expected` apart from pixels of the
  // `ignored` palette indices (the pulsing entry). Returns what still
  // differed at the time limit, and leaves the last capture beside the test as
  // NAME-ACTUAL.png then.
  testsupport::ScreenDifference WaitForPicture(const testsupport::Screenshot& expected,
                                               const std::set<uint8_t>& ignored,
                                               const std::string& name) {
    const std::string capture = dir_ / "window.png";
    testsupport::ScreenDifference difference;
    difference.pixels = -1;
    testsupport::CaptureWindowUntil(
        window_, capture,
        [&](const testsupport::Screenshot& actual) {
          difference = testsupport::CompareColours(expected, actual, ignored);
          return difference.pixels == 0;
        },
        30s, 200ms);
    if (difference.pixels != 0) std::filesystem::copy_file(capture, name + "-ACTUAL.png");
    return difference;
  }

  testsupport::VirtualDisplay display_;
  testsupport::TempDir dir_;
  std::vector<std::string> extra_args_;  // for infoview, after --scale 1
  std::unique_ptr<testsupport::ChildProcess> infoview_;
  std::string window_;
};

TEST_F(WindowOnXvfb, ShowsWhatTheHeadlessFrontShowsAndEndsWithEsc) {
  // Page 1's index entry pulses (200 and 201), then page 2's (202 and 203).
  const testsupport::Screenshot opening = HeadlessShot("wait:6000 Esc", 5000);
  EXPECT_EQ(WaitForPicture(opening, {200, 201}, "opening").Describe(), "the same");

  Type("Right");
  const testsupport::Screenshot page2 = HeadlessShot("wait:5000 Right wait:6000 Esc", 10000);
  EXPECT_EQ(WaitForPicture(page2, {202, 203}, "page2").Describe(), "the same");

  Type("K");  // a typed K turns back like Left
  const testsupport::Screenshot page1 =
      HeadlessShot("wait:5000 Right wait:5000 K wait:6000 Esc", 15000);
  EXPECT_EQ(WaitForPicture(page1, {200, 201}, "page1").Describe(), "the same");

  Type("Escape");
  std::this_thread::sleep_for(2s);  // the fade-out, then a key ends the credits
  Type("space");
  ASSERT_TRUE(infoview_->WaitForExit(30s));
  EXPECT_EQ(infoview_->exit_code(), 0);
}

// SDL_RENDER_DRIVER makes infoview present through an SDL renderer (here
// OpenGL drawn by llvmpipe) instead of the window's surface.
class WindowThroughARenderer : public WindowOnXvfb {
 protected:
  void SetUp() override {
    setenv("SDL_RENDER_DRIVER", "opengl", 1);
    WindowOnXvfb::SetUp();
  }
};

TEST_F(WindowThroughARenderer, ShowsTheSamePicture) {
  const testsupport::Screenshot opening = HeadlessShot("wait:6000 Esc", 5000);
  EXPECT_EQ(WaitForPicture(opening, {200, 201}, "renderer-opening").Describe(), "the same");
  ASSERT_TRUE(sdltest::CloseWindow(window_));
  ASSERT_TRUE(infoview_->WaitForExit(5s));
  EXPECT_EQ(infoview_->exit_code(), 0);
}

TEST_F(WindowOnXvfb, ClosingTheWindowEndsAtOnceWithZero) {
  ASSERT_TRUE(sdltest::CloseWindow(window_));
  ASSERT_TRUE(infoview_->WaitForExit(5s));
  EXPECT_EQ(infoview_->exit_code(), 0);
}

// infoview --content DIR with a pack nobody has seen: its page 2, a framed
// track list, shows as the headless front shows it, which is the reference
// drawing from the font.
class UnseenPack : public WindowOnXvfb {
 protected:
  void SetUp() override {
    testsupport::WriteUnseenPack(pack_);
    extra_args_ = {"--content", pack_};
    WindowOnXvfb::SetUp();
  }

  const std::string pack_ = dir_ / "pack";
};

TEST_F(UnseenPack, TheWindowShowsTheFramedPageAsTheReferenceDrawsIt) {
  EXPECT_EQ(WaitForPicture(HeadlessShot("wait:6000 Esc", 5000, pack_), {200, 201}, "unseen-opening")
                .Describe(),
            "the same");
  Type("Right");
  const testsupport::Screenshot page2 = HeadlessShot("wait:5000 Right wait:6000 Esc", 10000, pack_);
  EXPECT_EQ(testsupport::UnseenPageDifference(page2), "");
  EXPECT_EQ(WaitForPicture(page2, {202, 203}, "unseen-page2").Describe(), "the same");
}

// infoview --content DIR: the window follows the pack's saves.
class LiveReload : public WindowOnXvfb {
 protected:
  void SetUp() override {
    testsupport::CopyBuiltInPack(pack_);
    extra_args_ = {"--content", pack_, "--frame-log", frame_log_};
    WindowOnXvfb::SetUp();
  }

  // How many times the window restarted the viewer on an edited pack, once it
  // has ended.
  int EditedPacksShown() {
    std::ifstream log(frame_log_);
    int shown = 0;
    for (std::string line; std::getline(log, line);)
      shown += line.starts_with("# edited pack shown");
    return shown;
  }

  // The window's title once it is as wanted, or the last title at the limit.
  std::string WaitForTitle(const std::function<bool(const std::string&)>& wanted) {
    std::string title;
    for (auto end = std::chrono::steady_clock::now() + 30s;
         !wanted(title) && std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(100ms)) {
      title = testsupport::Run({"xdotool", "getwindowname", window_}).out;
    }
    return title;
  }

  std::string Log() {
    std::stringstream text;
    text << std::ifstream(dir_ / "infoview.log").rdbuf();
    return text.str();
  }

  const std::string pack_ = dir_ / "pack";
  const std::string frame_log_ = dir_ / "frames.txt";
};

TEST_F(LiveReload, EverySaveShowsAtOnceABrokenPackKeepsTheLastGoodOne) {
  const std::filesystem::path page1 = pack_ + "/pages/01.txt";
  const std::string opening_keys = "wait:6000 Esc";
  EXPECT_EQ(WaitForPicture(HeadlessShot(opening_keys, 5000, pack_), {200, 201}, "live-opening")
                .Describe(),
            "the same");

  // Each way an editor saves, each with a new word on page 1.
  struct Save {
    const char* name;
    const char* word;
    void (*save)(const std::filesystem::path& file, const std::string& text);
  };
  const Save saves[] = {
      {"written in place", "ELCOMA",
       [](const std::filesystem::path& file, const std::string& text) {
         std::fstream(file, std::ios::in | std::ios::out) << text;
       }},
      {"truncated, then written", "ELCOMB",
       [](const std::filesystem::path& file, const std::string& text) {
         std::ofstream(file, std::ios::trunc) << text;
       }},
      {"a temporary file renamed over it", "ELCOMC",
       [](const std::filesystem::path& file, const std::string& text) {
         const std::filesystem::path temporary = file.string() + ".tmp";
         std::ofstream(temporary) << text;
         std::filesystem::rename(temporary, file);
       }},
  };
  std::string word = "ELCOME";
  for (const Save& save : saves) {
    SCOPED_TRACE(save.name);
    std::stringstream text;
    text << std::ifstream(page1).rdbuf();
    std::string edited = text.str();
    edited.replace(edited.find(word), word.size(), save.word);
    word = save.word;
    save.save(page1, edited);
    const testsupport::Screenshot expected = HeadlessShot(opening_keys, 5000, pack_);
    EXPECT_EQ(WaitForPicture(expected, {200, 201}, std::string("live-") + save.word).Describe(),
              "the same");
  }
  const testsupport::Screenshot last_good = HeadlessShot(opening_keys, 5000, pack_);

  // Broken: the old picture stays, the problem shows in the title and the
  // log, where the escape sequence it quotes is written out, not obeyed.
  testsupport::EditFile(page1, "W{8}", "W{\x1b]0;x\x07}");
  const std::string place = pack_ + "/pages/01.txt:4:";
  const auto names_the_problem = [&](const std::string& title) {
    return title.starts_with("infoview: " + place);
  };
  const std::string title = WaitForTitle(names_the_problem);
  EXPECT_TRUE(names_the_problem(title));
  EXPECT_NE(title.find("'{\\x1b]0;x\\x07}'"), std::string::npos) << title;
  EXPECT_EQ(WaitForPicture(last_good, {200, 201}, "live-broken").Describe(), "the same");
  EXPECT_NE(Log().find("\n" + place), std::string::npos) << Log();
  EXPECT_EQ(Log().find('\x1b'), std::string::npos) << Log();

  // Mended, and at another page: the edit shows where the keys led.
  testsupport::EditFile(page1, "W{\x1b]0;x\x07}", "W{8}");
  EXPECT_EQ(WaitForTitle([](const std::string& title) { return title == "infoview\n"; }),
            "infoview\n");
  Type("Right");
  const std::string page2_keys = "wait:5000 Right wait:6000 Esc";
  EXPECT_EQ(
      WaitForPicture(HeadlessShot(page2_keys, 10000, pack_), {202, 203}, "live-page2").Describe(),
      "the same");
  testsupport::EditFile(pack_ + "/pages/02.txt", "Harbour Lights", "Mended Tides!");
  EXPECT_EQ(WaitForPicture(HeadlessShot(page2_keys, 10000, pack_), {202, 203}, "live-page2-edited")
                .Describe(),
            "the same");

  ASSERT_TRUE(sdltest::CloseWindow(window_));
  ASSERT_TRUE(infoview_->WaitForExit(5s));
  EXPECT_EQ(infoview_->exit_code(), 0);
}

TEST_F(LiveReload, OnlyAChangedPackRestartsTheViewer) {
  const std::string opening_keys = "wait:6000 Esc";
  EXPECT_EQ(WaitForPicture(HeadlessShot(opening_keys, 5000, pack_), {200, 201}, "same-opening")
                .Describe(),
            "the same");
  const std::filesystem::path page1 = pack_ + "/pages/01.txt";
  std::ofstream(pack_ + "/README.txt") << "Notes for the pack.\n";
  std::filesystem::last_write_time(page1, std::filesystem::file_time_type::clock::now());
  std::filesystem::copy_file(page1, pack_ + "/pages/01.txt~");
  testsupport::EditFile(page1, "; Page 1: welcome.", "; Page 1: the welcome.");
  // Long past the watcher's quiet time and a compile, so that the edit
  // below is compiled apart.
  std::this_thread::sleep_for(1s);
  testsupport::EditFile(page1, "ELCOME", "ELCOMX");
  EXPECT_EQ(
      WaitForPicture(HeadlessShot(opening_keys, 5000, pack_), {200, 201}, "same-edited").Describe(),
      "the same");
  ASSERT_TRUE(sdltest::CloseWindow(window_));
  ASSERT_TRUE(infoview_->WaitForExit(5s));
  EXPECT_EQ(infoview_->exit_code(), 0);
  EXPECT_EQ(EditedPacksShown(), 1);
}

TEST_F(LiveReload, PagesMadeALinkToThePackIsRefusedThenFollowedAgain) {
  const std::filesystem::path pages = pack_ + "/pages", aside = dir_ / "pages-aside";
  std::filesystem::rename(pages, aside);
  std::filesystem::create_directory_symlink(".", pages);
  const auto refused = [](const std::string& title) {
    return title.find("pages: a link to the pack folder itself") != std::string::npos;
  };
  EXPECT_TRUE(refused(WaitForTitle(refused)));

  std::filesystem::remove(pages);
  std::filesystem::rename(aside, pages);
  EXPECT_EQ(WaitForTitle([](const std::string& title) { return title == "infoview\n"; }),
            "infoview\n");
  testsupport::EditFile(pages / "01.txt", "ELCOME", "ELCOMX");
  EXPECT_EQ(WaitForPicture(HeadlessShot("wait:6000 Esc", 5000, pack_), {200, 201}, "live-followed")
                .Describe(),
            "the same");
  ASSERT_TRUE(sdltest::CloseWindow(window_));
  ASSERT_TRUE(infoview_->WaitForExit(5s));
  EXPECT_EQ(infoview_->exit_code(), 0);
}

TEST(WindowFront, ABadPackOpensNoWindowAndNamesEveryProblem) {
  const testsupport::VirtualDisplay display;
  ASSERT_TRUE(display.ready()) << display.error();
  testsupport::TempDir dir;
  const std::string pack = dir / "pack";
  testsupport::CopyBuiltInPack(pack);
  testsupport::EditFile(pack + "/pages/01.txt", "W{8}", "W{3}");
  testsupport::EditFile(pack + "/pages/03.txt", "T 7|", "T 9|");
  const testsupport::RunOutput run =
      testsupport::Run({kInfoview, pack, "--trace", dir / "trace.jsonl"});
  EXPECT_EQ(run.exit_code, 65);
  EXPECT_EQ(run.err.rfind(pack + "/pages/01.txt:4:", 0), 0u) << run.err;
  EXPECT_NE(run.err.find("\n" + pack + "/pages/03.txt:"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "trace.jsonl"));

  const testsupport::RunOutput missing = testsupport::Run({kInfoview, dir / "nowhere"});
  EXPECT_EQ(missing.exit_code, 66);
  EXPECT_EQ(missing.err.find('\n'), missing.err.size() - 1) << missing.err;
}

}  // namespace
