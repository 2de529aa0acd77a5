// The DOS programs in DOSBox, whose VBE BIOS, DAC, keyboard BIOS and DOS are
// not ours: the platform layer's own checks, and INFOVIEW.EXE against the
// virtual PC running the same viewer, built as it is and with a pack nobody
// has seen written into it by contentc --exe. Each run leaves its files,
// captures and log in the build tree under tests/dos/runs/<test>.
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
#include "tests/support/screen_compare.h"
#include "tests/support/unseen_pack.h"
#include "tests/support/virtual_display.h"

namespace dostest {
namespace {

using namespace std::chrono_literals;

using ::testing::Contains;
using testsupport::CompareColours;
using testsupport::DacColour;
using testsupport::ReadScreenshot;
using testsupport::Rgb;
using testsupport::Run;
using testsupport::ScreenDifference;
using testsupport::Screenshot;
using testsupport::VirtualDisplay;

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

bool ShowsTestPicture(const Screenshot& screen) {
  if (screen.width != 640 || screen.height != 480) return false;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      TestColour c = TestColourOf(TestPixelAt(static_cast<uint16_t>(x), static_cast<uint16_t>(y)));
      if (DacColour(screen.colours[screen.Pixel(x, y)]) != Rgb{c.red, c.green, c.blue}) {
        return false;
      }
    }
  }
  return true;
}

TEST_F(DosBoxTest, PlatformLayerPassesItsChecks) {
  DosBoxSession dosbox(Programs({InTestDir("PLATCHK.EXE")}, {"PLATCHK.EXE"}), RunFolder());
  ASSERT_TRUE(dosbox.started()) << dosbox.error();
  ASSERT_TRUE(dosbox.WaitForProgram("PLATCHK"));
  Screenshot picture = dosbox.CaptureUntil(ShowsTestPicture, 60s);
  EXPECT_TRUE(ShowsTestPicture(picture)) << "no test picture in 640x480x8 on the screen";
  dosbox.Type("space");
  ASSERT_TRUE(dosbox.WaitForExit(30s));
  int code = dosbox.ExitCode();
  ASSERT_EQ(code, 0) << "failed: "
                     << (code >= kFirstCheck ? kCheckNames[code - kFirstCheck] : "no result");
  EXPECT_THAT(dosbox.TextScreen(), Contains("platform check passed"));
}

#ifdef INFOVIEW_EXE

// The viewer DOSBox runs: the built INFOVIEW.EXE with its built-in pack, or
// PACK.EXE, a pack nobody has seen (tests/support/unseen_pack.h: a framed
// track list on page 2) written into it by contentc, run without a compiler
// on PATH.
struct Viewer {
  const char* name;
  bool pack;
};

void PrintTo(const Viewer& viewer, std::ostream* out) {
  *out << viewer.name;
}

const Viewer kViewers[] = {{"BuiltIn", false}, {"Pack", true}};

// The executable of viewer (its path, and the name DOS shows), made in
// folder; the pack's folder for infoview-headless --content, empty for the
// built-in pack.
struct Program {
  std::string exe, name, pack;
};

Program MakeProgram(const Viewer& viewer, const std::string& folder, std::string& error) {
  if (!viewer.pack) return {INFOVIEW_EXE, "INFOVIEW", ""};
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder + "/bin");
  testsupport::WriteUnseenPack(folder + "/pack");
  testsupport::RunOutput run =
      Run({"/usr/bin/env", "PATH=" + folder + "/bin", CONTENTC, folder + "/pack", "--exe",
           folder + "/PACK.EXE", "--exe-template", INFOVIEW_EXE});
  if (run.exit_code != 0) error = "contentc --exe failed: " + run.err;
  return {folder + "/PACK.EXE", "PACK", folder + "/pack"};
}

// The three screens the DOSBox run must show, as the virtual PC shows them:
// page 1 after the opening, page 2 after Right, the credits after Esc. The
// headless run is stopped in the credits wait, so it ends with code 3.
std::vector<Screenshot> VirtualPcScreens(const std::string& folder, const std::string& pack,
                                         std::string& error) {
  const std::vector<std::pair<int, std::string>> shots = {
      {6000, "opening.png"}, {11900, "page2.png"}, {15000, "credits.png"}};
  std::filesystem::create_directories(folder);
  std::vector<std::string> argv{INFOVIEW_HEADLESS, "--keys", "wait:6000 Right wait:6000 Esc",
                                "--max-time", "16000"};
  if (!pack.empty()) argv.insert(argv.end(), {"--content", pack});
  for (const auto& [ms, name] : shots) {
    argv.insert(argv.end(), {"--shot", std::to_string(ms) + ":" + folder + "/" + name});
  }
  std::vector<Screenshot> screens;
  if (Run(argv).exit_code != 3) {
    error = "infoview-headless did not run to its stop time";
    return screens;
  }
  for (const auto& [ms, name] : shots) {
    Screenshot& screen = screens.emplace_back();
    if (!ReadScreenshot(folder + "/" + name, screen, error)) return {};
  }
  return screens;
}

class DosBoxViewerTest : public DosBoxTest, public ::testing::WithParamInterface<Viewer> {};

TEST_P(DosBoxViewerTest, ShowsWhatTheVirtualPcShows) {
  std::string error;
  Program program = MakeProgram(GetParam(), RunFolder() + "/program", error);
  ASSERT_EQ(error, "");
  std::vector<Screenshot> expected =
      VirtualPcScreens(RunFolder() + "/virtual-pc", program.pack, error);
  ASSERT_EQ(expected.size(), 3u) << error;
  if (!program.pack.empty()) {
    ASSERT_EQ(testsupport::UnseenPageDifference(expected[1]), "");
  }

  DosBoxSession dosbox(Programs({program.exe}, {program.name + ".EXE"}), RunFolder() + "/dosbox");
  ASSERT_TRUE(dosbox.started()) << dosbox.error();
  ASSERT_TRUE(dosbox.WaitForProgram(program.name));
  // The index entry of the current page pulses (palette entries 198 + 2p and
  // 199 + 2p), so its pixels are left out while it does.
  struct Step {
    const char* keys;
    const char* screen;
    std::set<uint8_t> pulsing;
  };
  const Step steps[] = {{"", "the opening", {200, 201}},
                        {"Right", "page 2", {202, 203}},
                        {"Escape", "the credits", {}}};
  for (size_t i = 0; i < std::size(steps); ++i) {
    dosbox.Type(steps[i].keys);
    ScreenDifference difference;
    dosbox.CaptureUntil(
        [&](const Screenshot& screen) {
          difference = CompareColours(expected[i], screen, steps[i].pulsing);
          return difference.pixels == 0;
        },
        90s);
    ASSERT_EQ(difference.pixels, 0) << steps[i].screen << " in DOSBox: " << difference.Describe()
                                    << "; the screenshots are in " << RunFolder();
  }
  // Without a key the credits stay 15 s; the key cuts them to the fade.
  dosbox.Type("space");
  ASSERT_TRUE(dosbox.WaitForExit(12s)) << "the key did not end the credits";
  EXPECT_EQ(dosbox.ExitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Viewer, DosBoxViewerTest, ::testing::ValuesIn(kViewers),
                         [](const ::testing::TestParamInfo<Viewer>& info) {
                           return std::string(info.param.name);
                         });

// The two refusals come before the display is touched: text mode stays, with
// the message on the screen at the cursor.
struct Refusal {
  const char* name;
  const char* machine;
  std::vector<std::string> commands;
  int exit_code;
  const char* message;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
  *out << refusal.name;
}

class DosBoxRefusalTest : public DosBoxTest,
                          public ::testing::WithParamInterface<std::tuple<Viewer, Refusal>> {};

TEST_P(DosBoxRefusalTest, ShowsItsMessageAndExitsWithItsCode) {
  const auto& [viewer, refusal] = GetParam();
  std::string error;
  Program program = MakeProgram(viewer, RunFolder() + "/program", error);
  ASSERT_EQ(error, "");
  std::vector<std::string> commands = refusal.commands;
  commands.back() = program.name + ".EXE";
  DosBoxSession dosbox(Programs({program.exe}, commands, refusal.machine), RunFolder() + "/dosbox");
  ASSERT_TRUE(dosbox.started()) << dosbox.error();
  ASSERT_TRUE(dosbox.WaitForExit(60s));
  EXPECT_EQ(dosbox.ExitCode(), refusal.exit_code);
  EXPECT_THAT(dosbox.TextScreen(), Contains(refusal.message));
}

// LOADFIX keeps 250 KB of the about 570 KB that DOSBox leaves free beside
// the viewer. The viewer's program is the last command.
INSTANTIATE_TEST_SUITE_P(
    Viewer, DosBoxRefusalTest,
    ::testing::Combine(
        ::testing::ValuesIn(kViewers),
        ::testing::Values(Refusal{"NoVbe", "vgaonly", {"INFOVIEW.EXE"}, 2, "Get a SVGA bud!"},
                          Refusal{"LittleMemory",
                                  "svga_s3",
                                  {"LOADFIX -250", "INFOVIEW.EXE"},
                                  1,
                                  "I need 400k of RAM please!"})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

#endif  // INFOVIEW_EXE

}  // namespace
}  // namespace dostest
