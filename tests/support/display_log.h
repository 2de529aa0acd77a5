// What the display showed: every graphics-mode state at the retrace it began,
// kept small (a hash of the pixels, the DAC in full), and a check that a GIF
// recording shows the same states at the same times.
#pragma once

#include <cstdint>
#include <vector>

#include "machine/pc.h"
#include "tests/support/gif_decode.h"

namespace testsupport {

uint64_t HashBytes(const uint8_t* bytes, size_t size);

class DisplayLog final : public machine::Observer {
 public:
  struct State {
    uint64_t time_us;
    uint64_t pixels_hash;
    std::vector<uint8_t> dac;
  };

  void OnRetrace(uint64_t time_us, const machine::FrameView& frame) override;
  const std::vector<State>& states() const { return states_; }

 private:
  std::vector<State> states_;
};

// Checks the GIF against the log of a run that ended at end_us: delays of at
// least 2 cs adding up to the run's time; each frame showing exactly the state
// the display held just before the frame's end (its indices and its colours,
// the DAC widened to 8 bits); no state left out that was shown for 2 cs or
// more.
void ExpectGifTrueToDisplay(const DecodedGif& gif, const DisplayLog& log, uint64_t end_us);

}  // namespace testsupport
