// The DOS programs in DOSBox, whose VBE BIOS, DAC, keyboard BIOS and DOS are
// not ours: the platform layer's own checks, and INFOVIEW.EXE against the
// virtual PC running the same viewer. Each run leaves its files, captures and
// log in the build tree under tests/dos/runs/<test>.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/dos/dosbox_session.h"
#include "tests/dos/platform_check_codes.h"
#include "tests/dos/screen_compare.h"
#include "tests/dos/virtual_display.h"

namespace dostest {
namespace {

using namespace std::chrono_literals;
using ::testing::Contains;

bool OnPath(const std::string& program) {
  std::istringstream path(getenv("PATH") ? getenv("PATH") : "");
  for (std::string folder; std::getline(path, folder, ':');) {
    if (access((folder + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

std::string InTestDir(const std::string& name) {
  return std::string(DOS_TEST_DIR) + "/" + name;
}

class DosBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"dosbox", "Xvfb", "xdotool"}) {
      if (!OnPath(tool)) GTEST_SKIP() << tool << " is not installed";
    }
    static VirtualDisplay display;
    ASSERT_TRUE(display.ready()) << display.error();
  }

  // The test's own folder, kept for a look afterwards.
  static std::string RunFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test->name();
    for (char& c : name) {
      if (c == '/') c = '-';
    }
    return InTestDir("runs/" + name);
  }

  static DosBoxRun Programs(std::vector<std::string> programs, std::vector<std::string> commands,
                            std::string machine = "svga_s3") {
    return {.machine = std::move(machine),
            .programs = std::move(programs),
            .commands = std::move(commands),
            .text_dump = InTestDir("TEXTDUMP.EXE")};
  }
};

bool ShowsTestPicture(const IndexedScreen& screen) {
  if (screen.width != 640 || screen.height != 480) return false;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (screen.At(x, y) != TestPixelAt(static_cast<uint16_t>(x), static_cast<uint16_t>(y))) {
        return false;
      }
    }
  }
  return true;
}

TEST_F(DosBoxTest, PlatformLayerPassesItsChecks) {
  DosBoxSession dosbox(Programs({InTestDir("PLATCHK.EXE")}, {"PLATCHK.EXE"}), RunFolder());
  ASSERT_TRUE(dosbox.started()) << dosbox.error();
  IndexedScreen picture = dosbox.CaptureUntil(ShowsTestPicture, 60s);
  EXPECT_TRUE(ShowsTestPicture(picture)) << "no test picture in 640x480x8 on the screen";
  dosbox.Type("space");
  ASSERT_TRUE(dosbox.WaitForExit(30s));
  int code = dosbox.ExitCode();
  ASSERT_EQ(code, 0) << "failed: "
                     << (code >= kFirstCheck ? kCheckNames[code - kFirstCheck] : "no result");
  EXPECT_THAT(dosbox.TextScreen(), Contains("platform check passed"));
}

}  // namespace
}  // namespace dostest
