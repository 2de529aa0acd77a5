// One run of the real viewer on a fresh virtual PC on the virtual clock: keys
// typed at set times, frames grabbed at set times, the trace kept as events.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "host/run/run_viewer.h"
#include "machine/clock.h"
#include "machine/pc.h"
#include "tests/viewer/trace_events.h"

namespace viewer_test {

namespace keys {
inline constexpr machine::Keystroke kLeft{0x4B, 0};
inline constexpr machine::Keystroke kRight{0x4D, 0};
inline constexpr machine::Keystroke kUp{0x48, 0};
inline constexpr machine::Keystroke kDown{0x50, 0};
inline constexpr machine::Keystroke kEsc{0x01, 27};
inline constexpr machine::Keystroke kCtrlC{0x2E, 3};
inline constexpr machine::Keystroke kUpperK{0x25, 'K'};
inline constexpr machine::Keystroke kUpperM{0x32, 'M'};
inline constexpr machine::Keystroke kLowerK{0x25, 'k'};
inline constexpr machine::Keystroke kLowerM{0x32, 'm'};
inline constexpr machine::Keystroke kSpace{0x39, ' '};
}  // namespace keys

// The time the opening's three fades end and the main loop begins.
inline constexpr uint64_t kOpeningMs = 3840;

// What the display showed at one retrace.
struct Frame {
  uint64_t t_us = 0;
  std::vector<uint8_t> pixels;  // 640 x 480 palette indices
  std::array<uint8_t, 768> dac{};
  uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * 640 + x]; }
};

class ViewerRun {
 public:
  explicit ViewerRun(machine::Config config = {});
  ~ViewerRun();

  ViewerRun& Type(uint64_t ms, machine::Keystroke key);
  // The frame shown at the first retrace at or after ms.
  ViewerRun& Grab(uint64_t ms);
  ViewerRun& NoTrace();

  // Runs the viewer until it exits, or stops it at stop_ms.
  host::RunResult Run(uint64_t stop_ms = 60000);

  machine::Pc& pc() { return *pc_; }
  const Events& events() const { return events_; }
  const Frame& frame(uint64_t ms) const;

 private:
  class Grabber;

  machine::VirtualClock clock_;
  std::unique_ptr<machine::Pc> pc_;
  std::unique_ptr<Grabber> grabber_;
  std::ostringstream trace_;
  bool tracing_ = true;
  Events events_;
};

}  // namespace viewer_test
