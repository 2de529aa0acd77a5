#include "tests/viewer/page_changes.h"

namespace viewer_test {

std::vector<size_t> PageChangeStarts(const Events& events) {
  const size_t first_delay = FindFirst(events, [](const Event& e) { return e.Is("delay"); });
  const std::vector<DacWrite> writes = DacWrites(events, first_delay);
  std::vector<size_t> starts;
  for (size_t i = 0; i + 2 < writes.size(); ++i) {
    if (writes[i] == DacWrite{0, 16, {21, 21, 21}} && writes[i + 1] == DacWrite{0, 17, {42, 42, 42}} &&
        writes[i + 2] == DacWrite{0, 18, {0, 0, 0}}) {
      starts.push_back(writes[i].at - 3);  // its index write
    }
  }
  return starts;
}

std::vector<size_t> Turns(const Events& events) {
  return Find(events, [](const Event& e) { return e.IsDelay(45); });
}

}  // namespace viewer_test
