// infoview itself on a virtual X display (Xvfb): the window shows what the
// headless front shows, keys typed with xdotool reach the viewer, Esc and the
// close button end it with 0; and without a display it says what to run.
#include <gtest/gtest.h>

#include <filesystem>

#include <set>
#include <thread>

#include "tests/sdl/close_window.h"
#include "tests/support/child_process.h"
#include "tests/support/screen_compare.h"
#include "tests/support/screenshot.h"
#include "tests/support/temp_dir.h"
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
    infoview_ = std::make_unique<testsupport::ChildProcess>(
        std::vector<std::string>{kInfoview, "--scale", "1"}, -1, dir_ / "infoview.log");
    for (auto end = std::chrono::steady_clock::now() + 20s;
         window_.empty() && std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(100ms)) {
      window_ =
          testsupport::Run({"xdotool", "search", "--onlyvisible", "--name", "^infoview$"}).out;
      window_ = window_.substr(0, window_.find('\n'));
    }
    ASSERT_FALSE(window_.empty()) << "no infoview window appeared";
  }

  // What infoview-headless shows at ms with the key script keys.
  testsupport::Screenshot HeadlessShot(const std::string& keys, int ms) {
    const std::string path = dir_ / ("expected-" + std::to_string(ms) + ".png");
    const testsupport::RunOutput run =
        testsupport::Run({kHeadless, "--keys", keys, "--shot", std::to_string(ms) + ":" + path});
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

}  // namespace
