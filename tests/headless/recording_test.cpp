// The GIF recording of a real viewer session on the virtual PC, checked
// against every state the display showed.
#include <gtest/gtest.h>

#include "front/headless/key_script.h"
#include "host/capture/gif_recorder.h"
#include "host/run/run_viewer.h"
#include "machine/clock.h"
#include "tests/support/display_log.h"
#include "tests/support/gif_decode.h"
#include "tests/support/temp_dir.h"

namespace headless {
namespace {

using testsupport::DecodedGif;
using testsupport::DecodeGif;
using testsupport::DisplayLog;
using testsupport::ExpectGifTrueToDisplay;
using testsupport::TempDir;

TEST(Recording, GifShowsEveryStateOfASessionAtItsTime) {
  // The opening, a page change, Esc, and a key that cuts the credits short.
  std::string error;
  const std::optional<KeyScript> script =
      ParseKeyScript("wait:2500 Right wait:3000 Esc wait:2500 Space", error);
  ASSERT_TRUE(script) << error;
  machine::VirtualClock clock;
  machine::Pc pc(machine::Config{}, clock);
  for (const ScriptedKey& key : script->keys) pc.ScheduleKey(key.time_us, key.key);
  TempDir dir;
  std::unique_ptr<host::GifRecorder> gif = host::GifRecorder::Create(dir / "run.gif", error);
  DisplayLog log;
  pc.AddObserver(gif.get());
  pc.AddObserver(&log);

  const host::RunResult result = host::RunViewer(pc);

  ASSERT_EQ(result.exit_code, 0);
  EXPECT_EQ(pc.CurrentMode(), 0x03);
  ASSERT_TRUE(gif->Finish(result.end_us, error)) << error;
  const DecodedGif decoded = DecodeGif(dir / "run.gif");
  ExpectGifTrueToDisplay(decoded, log, result.end_us);
  // Palette-only changes (fades, the pulse) are frames of their own.
  size_t recoloured = 0;
  for (size_t k = 1; k < decoded.frames.size(); ++k) {
    recoloured += decoded.frames[k].local_colours ? 1 : 0;
  }
  EXPECT_GT(recoloured, decoded.frames.size() / 2);
}

}  // namespace
}  // namespace headless
