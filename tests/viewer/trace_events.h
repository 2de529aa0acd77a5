// The PC's trace read back into events, and the views of it that the viewer's
// tests need: DAC writes decoded through the DAC's own index rules, and the
// events split at the viewer's delays.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace viewer_test {

struct Event {
  uint64_t t = 0;
  std::string op;
  std::vector<std::pair<std::string, int64_t>> fields;
  std::string text;

  // The field's value; -1 when the event has no such field.
  int64_t Get(std::string_view name) const;
  bool Is(std::string_view name) const { return op == name; }
  bool IsOut(uint16_t port) const { return op == "out" && Get("port") == port; }
  bool IsIn(uint16_t port) const { return op == "in" && Get("port") == port; }
  bool IsDelay(int64_t ms) const { return op == "delay" && Get("ms") == ms; }
  bool IsInt10(uint16_t ax) const { return op == "int10" && Get("ax") == ax; }
};

using Events = std::vector<Event>;

Events ParseTrace(const std::string& json_lines);

// One DAC entry written through 3C8h/3C9h: the entry's three components as the
// port received them, at event position `at` (its blue write).
struct DacWrite {
  size_t at;
  uint8_t index;
  uint8_t rgb[3];
  bool operator==(const DacWrite& other) const;
};

// Every complete entry written in events [begin, end), following the write
// index and its advance after every third data write.
std::vector<DacWrite> DacWrites(const Events& events, size_t begin = 0, size_t end = SIZE_MAX);

// Predicates for Find and FindFirst.
inline auto Op(std::string_view name) {
  return [name](const Event& e) { return e.op == name; };
}
inline auto Delay(int64_t ms) {
  return [ms](const Event& e) { return e.IsDelay(ms); };
}
inline auto Out(uint16_t port) {
  return [port](const Event& e) { return e.IsOut(port); };
}
inline auto In(uint16_t port) {
  return [port](const Event& e) { return e.IsIn(port); };
}

// Positions of the events that satisfy pred, in order.
template <typename Pred>
std::vector<size_t> Find(const Events& events, Pred pred, size_t begin = 0, size_t end = SIZE_MAX) {
  std::vector<size_t> found;
  for (size_t i = begin; i < events.size() && i < end; ++i) {
    if (pred(events[i])) found.push_back(i);
  }
  return found;
}

// The position of the first event at or after begin that satisfies pred, or
// events.size().
template <typename Pred>
size_t FindFirst(const Events& events, Pred pred, size_t begin = 0) {
  for (size_t i = begin; i < events.size(); ++i) {
    if (pred(events[i])) return i;
  }
  return events.size();
}

}  // namespace viewer_test
