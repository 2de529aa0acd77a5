/*
 * Records each distinct graphics-mode display state seen at retrace, as a pixel hash and a DAC
 * copy. It then checks a decoded GIF against that log on a centisecond clock. Each GIF frame is
 * composed on a GifCanvas and matched with the last state that began before the frame's end. A
 * final pass checks that no long-shown state was skipped and that the frames' total length matches
 * the run's end.
 */
#include "tests/support/display_log.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstring>

#include "pack/dac_colour.h"

namespace testsupport {
namespace {

uint64_t RoundToCs(uint64_t time_us) {
  // Rounds to the nearest centisecond: 14999 µs gives 1 cs, 15000 µs gives 2 cs.
  return (time_us + 5000) / 10000;
}

}  // namespace

uint64_t HashBytes(const uint8_t* bytes, size_t size) {
  uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  return hash;
}

void DisplayLog::OnRetrace(uint64_t time_us, const machine::FrameView& frame) {
  // Text-mode frames are not logged.
  if (!frame.graphics) return;
  const uint64_t hash = HashBytes(frame.pixels, size_t{frame.width} * frame.height);
  // A retrace that shows the same pixels and the same DAC as the last state adds nothing, so each
  // state marks a change.
  if (!states_.empty() && states_.back().pixels_hash == hash &&
      std::memcmp(states_.back().dac.data(), frame.dac, 768) == 0) {
    return;
  }
  states_.push_back({time_us, hash, std::vector<uint8_t>(frame.dac, frame.dac + 768)});
}

void ExpectGifTrueToDisplay(const DecodedGif& gif, const DisplayLog& log, uint64_t end_us) {
  ASSERT_TRUE(gif.ok) << gif.error;
  ASSERT_FALSE(gif.frames.empty());
  ASSERT_FALSE(log.states().empty());
  GifCanvas canvas(gif.width, gif.height);
  // GIF time starts at the first logged state, and each delay is added to it.
  const uint64_t first_cs = RoundToCs(log.states().front().time_us);
  uint64_t frame_end_cs = first_cs;
  size_t state = 0;
  std::vector<bool> framed(log.states().size());
  for (size_t k = 0; k < gif.frames.size(); ++k) {
    const GifFrame& frame = gif.frames[k];
    EXPECT_GE(frame.delay_cs, 2) << "frame " << k;
    EXPECT_EQ(frame.disposal, DISPOSE_DO_NOT) << "frame " << k;
    frame_end_cs += frame.delay_cs;
    canvas.Draw(frame);
    // The state shown just before the frame ends.
    while (state + 1 < log.states().size() &&
           RoundToCs(log.states()[state + 1].time_us) < frame_end_cs) {
      ++state;
    }
    const DisplayLog::State& shown = log.states()[state];
    // Several frames may show one state; `framed` marks which states any frame covered.
    framed[state] = true;
    ASSERT_EQ(HashBytes(canvas.indices().data(), canvas.indices().size()), shown.pixels_hash)
        << "frame " << k << " ending at " << frame_end_cs << " cs";
    std::vector<uint8_t> widened(768);
    // The GIF's palette must equal the 6-bit DAC widened by the pack's own conversion, all 256
    // entries.
    for (int i = 0; i < 768; ++i) widened[i] = pack::DacTo8Bit(shown.dac[i]);
    ASSERT_EQ(frame.palette, widened) << "frame " << k;
    std::vector<uint8_t> colours(canvas.rgb().size());
    for (size_t at = 0; at < canvas.indices().size(); ++at) {
      // Looks up each composed index in this frame's palette, so any pixel still holding an
      // earlier frame's colour shows up in the next check.
      std::memcpy(&colours[at * 3], &widened[canvas.indices()[at] * 3], 3);
    }
    ASSERT_TRUE(colours == canvas.rgb()) << "frame " << k << " shows older colours";
  }
  // The last frame must reach the last logged state.
  EXPECT_EQ(state + 1, log.states().size()) << "states after the last frame";
  // Only states shown for less than 2 cs may be left out.
  for (size_t i = 0; i + 1 < log.states().size(); ++i) {
    const uint64_t shown_cs =
        RoundToCs(log.states()[i + 1].time_us) - RoundToCs(log.states()[i].time_us);
    EXPECT_TRUE(framed[i] || shown_cs < 2) << "state " << i << " shown for " << shown_cs << " cs";
  }
  // The last frame lasts at least 2 cs, even when the run ended sooner.
  EXPECT_GE(frame_end_cs, RoundToCs(end_us));
  EXPECT_LE(frame_end_cs, RoundToCs(end_us) + 2);
}

}  // namespace testsupport
