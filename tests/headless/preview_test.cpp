// contentc's preview against the real viewer: every page at rest after a
// change, the opening and the credits, pixel for pixel and colour for colour.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "pack/load_pack.h"
#include "pack/preview.h"
#include "tests/support/built_in_pack.h"
#include "tests/support/child_process.h"
#include "tests/support/screenshot.h"
#include "tests/support/temp_dir.h"

namespace headless {
namespace {

constexpr int kFirstChangeMs = 5000;
constexpr int kChangeMs = 3000;  // a page change and its title fade end well within

struct Screen {
  int page;  // 1-12; 0 for the credits
  int shot_ms;
};

// Page 1 is the opening; Right changes to each next page in turn, then Esc
// shows the credits.
std::vector<Screen> Screens() {
  std::vector<Screen> screens = {{1, kFirstChangeMs - 500}};
  for (int page = 2; page <= 12; ++page)
    screens.push_back({page, kFirstChangeMs + (page - 1) * kChangeMs - 200});
  screens.push_back({0, kFirstChangeMs + 11 * kChangeMs + 3500});
  return screens;
}

TEST(Preview, EveryScreenIsTheViewersAtRest) {
  testsupport::TempDir dir;
  testsupport::CopyBuiltInPack(dir / "pack");
  pack::LoadResult loaded = pack::LoadPack(dir / "pack");
  ASSERT_EQ(loaded.status, pack::LoadStatus::kOk);

  std::string keys = "wait:" + std::to_string(kFirstChangeMs);
  for (int page = 2; page <= 12; ++page) keys += " Right wait:" + std::to_string(kChangeMs);
  keys += " Esc";
  const std::vector<Screen> screens = Screens();
  std::vector<std::string> args = {INFOVIEW_HEADLESS, dir / "pack",
                                   "--keys",          keys,
                                   "--max-time",      std::to_string(screens.back().shot_ms + 500)};
  for (const Screen& screen : screens) {
    args.push_back("--shot");
    args.push_back(std::to_string(screen.shot_ms) + ":" +
                   dir / ("screen" + std::to_string(screen.page) + ".png"));
  }
  const testsupport::RunOutput run = testsupport::Run(args);
  ASSERT_EQ(run.exit_code, 3) << run.err;

  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.page == 0 ? "credits" : "page " + std::to_string(screen.page));
    const pack::IndexedImage preview =
        pack::RenderPreview(loaded.tables, screen.page, screen.page == 0);
    testsupport::Screenshot shot;
    std::string error;
    ASSERT_TRUE(testsupport::ReadScreenshot(dir / ("screen" + std::to_string(screen.page) + ".png"),
                                            shot, error))
        << error;
    ASSERT_EQ(shot.indices.size(), preview.pixels.size());
    size_t wrong_indices = 0, wrong_colours = 0;
    for (size_t i = 0; i < preview.pixels.size(); ++i) {
      const uint8_t index = preview.pixels[i];
      if (shot.indices[i] != index) ++wrong_indices;
      // The current page's index entry pulses; its two colours are not at rest.
      const bool pulsing =
          screen.page > 0 && (index == 2 * screen.page + 198 || index == 2 * screen.page + 199);
      if (!pulsing && shot.colours[i] != preview.palette[index]) ++wrong_colours;
    }
    EXPECT_EQ(wrong_indices, 0u);
    EXPECT_EQ(wrong_colours, 0u);
  }
}

}  // namespace
}  // namespace headless
