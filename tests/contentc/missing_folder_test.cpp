// No program makes folders the author did not ask for: every output of every
// program, in a folder that does not exist, is refused with 73 and one line
// naming the folder, and nothing is created.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/cli/exit_codes.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Every output lies inside gone, which is never made; each program must refuse before making
// anything.
TEST(MissingFolder, EveryOutputOfEveryProgramIsRefusedAndNothingIsMade) {
  testsupport::TempDir dir;
  fs::copy(CONTENT_SOURCE_DIR, dir / "pack", fs::copy_options::recursive);
  const std::string gone = dir / "gone";
  struct Case {
    std::vector<std::string> args;
    std::string output;
  };
  std::vector<Case> cases = {
      {{CONTENTC, dir / "pack", "--preview", gone + "/p.png"}, gone + "/p.png"},
      {{CONTENTC, dir / "pack", "--cpp", gone + "/t.cpp"}, gone + "/t.cpp"},
      {{CONTENTC, dir / "pack", "--cpp", dir / "t.cpp", "--bin-dir", gone + "/bin"}, gone + "/bin"},
      {{CONTENTC, dir / "pack", "--web", gone + "/site", "--page-template", PAGE_TEMPLATE},
       gone + "/site"},
      {{CONTENTC, dir / "pack", "--exe", gone + "/A.EXE", "--exe-template", INFOVIEW_EXE},
       gone + "/A.EXE"},
      {{CONTENTC, "--import-logo", dir / "pack/logo.png", "--output", gone + "/logo.png"},
       gone + "/logo.png"},
      {{CONTENTC, "--new", gone + "/mypack"}, gone + "/mypack"},
      {{HEADLESS, "--shot", "100:" + gone + "/s.png"}, gone + "/s.png"},
      {{HEADLESS, "--gif", gone + "/r.gif"}, gone + "/r.gif"},
      {{HEADLESS, "--trace", gone + "/t.json"}, gone + "/t.json"},
      {{WINDOW, "--trace", gone + "/t.json"}, gone + "/t.json"},
      {{WINDOW, "--frame-log", gone + "/f.log"}, gone + "/f.log"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    // A case is skipped when its template was not built. The template is the last argument, so
    // back() identifies the case.
    if (c.args.back() == PAGE_TEMPLATE && !fs::exists(PAGE_TEMPLATE)) continue;  // no emscripten
    if (c.args.back() == INFOVIEW_EXE && !fs::exists(INFOVIEW_EXE)) continue;    // no DOS build
    // Through env, DISPLAY is set empty for every program, so the refusal cannot depend on
    // reaching a display.
    std::vector<std::string> args{"/usr/bin/env", "DISPLAY="};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const testsupport::RunOutput run = testsupport::Run(args);
    EXPECT_EQ(run.exit_code, host::kExitCannotWrite) << run.err;
    // The program's file name prefixes the exact one-line message the program must give.
    const std::string program = fs::path(c.args[0]).filename();
    EXPECT_EQ(run.err, program + ": cannot write " + c.output + ": the folder " + gone +
                           " does not exist\n");
    // After each case the folder must still not exist.
    EXPECT_FALSE(fs::exists(gone));
  }
  // The --bin-dir case also names t.cpp in an existing folder, and since that run fails, t.cpp
  // must not be written either.
  EXPECT_FALSE(fs::exists(dir / "t.cpp"));
}

}  // namespace
