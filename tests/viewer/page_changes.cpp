/*
 * Locates page changes and main-loop turns in a trace: turns are the 45 ms waits, and a change is
 * eight consecutive DAC writes after the first turn that set entries 16 to 23 to the preset greys.
 */
#include "tests/viewer/page_changes.h"

namespace viewer_test {

std::vector<size_t> PageChangeStarts(const Events& events) {
  const std::vector<DacWrite> writes = DacWrites(events, Turns(events).at(0));
  const uint8_t greys[8] = {21, 42, 0, 0, 21, 42, 21, 42};
  std::vector<size_t> starts;
  for (size_t i = 0; i + 8 <= writes.size(); ++i) {
    bool preset = true;
    for (uint8_t k = 0; k < 8 && preset; ++k) {
      const uint8_t g = greys[k];
      preset = writes[i + k] == DacWrite{0, static_cast<uint8_t>(16 + k), {g, g, g}};
    }
    if (preset) starts.push_back(writes[i].at - 3);  // its index write
  }
  return starts;
}

std::vector<size_t> Turns(const Events& events) {
  return Find(events, Delay(45));
}

}  // namespace viewer_test
