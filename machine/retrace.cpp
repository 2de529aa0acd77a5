// Vertical retrace timing: see retrace.h.
#include "machine/retrace.h"

namespace machine::retrace {

namespace {

constexpr uint64_t kUnitsPerUs = 1007;  // a pixel clock is 40 units
constexpr uint64_t kFrameUnits = 800 * 525 * 40;
constexpr uint64_t kPulseUnits = 2 * 800 * 40;

// The first whole microsecond at or after units.
uint64_t CeilUs(uint64_t units) {
  return (units + kUnitsPerUs - 1) / kUnitsPerUs;
}

}  // namespace

bool Active(uint64_t time_us) {
  return time_us * kUnitsPerUs % kFrameUnits < kPulseUnits;
}

uint64_t FrameAt(uint64_t time_us) {
  return time_us * kUnitsPerUs / kFrameUnits;
}

uint64_t FrameStartUs(uint64_t frame) {
  return CeilUs(frame * kFrameUnits);
}

uint64_t NextEdgeUs(uint64_t time_us) {
  const uint64_t frame = FrameAt(time_us);
  if (Active(time_us)) return CeilUs(frame * kFrameUnits + kPulseUnits);
  return FrameStartUs(frame + 1);
}

}  // namespace machine::retrace
