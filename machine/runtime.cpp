// The runtime services of the virtual PC: start, millisecond delay, random
// source seeded from the BIOS time of day, free memory and allocation, console
// line output onto the text screen, and the exit.
#include "machine/pc_state.h"

namespace machine {

void Pc::StartRuntime() {
  State& s = *state_;
  s.Enter();
  s.trace.Line(s.Now(), "start");
}

void Pc::DelayMs(uint16_t ms) {
  State& s = *state_;
  s.Enter();
  s.trace.Line(s.Now(), "delay", {{"ms", ms}});
  s.WaitUntil(s.Now() + uint64_t{ms} * 1000);
}

void Pc::SeedRandom() {
  State& s = *state_;
  s.Enter();
  const uint32_t ticks = s.timer.Ticks();
  s.random.Seed(ticks);
  s.trace.Line(s.Now(), "seed", {{"ticks", ticks}});
}

uint16_t Pc::RandomBelow(uint16_t n) {
  State& s = *state_;
  s.Enter();
  const uint16_t result = n == 0 ? 0 : s.random.Below(n);
  s.trace.Line(s.Now(), "random", {{"n", n}, {"result", result}});
  return result;
}

uint32_t Pc::RuntimeFreeMemory() {
  State& s = *state_;
  s.Enter();
  const uint32_t result = s.memory.free_bytes();
  s.trace.Line(s.Now(), "freemem", {{"result", result}});
  return result;
}

void* Pc::Allocate(uint16_t bytes) {
  State& s = *state_;
  s.Enter();
  void* block = s.memory.Allocate(bytes);
  if (block != nullptr) {
    ++s.stats.allocations;
    s.stats.allocated_bytes += bytes;
    s.trace.Line(s.Now(), "alloc", {{"bytes", bytes}});
  } else {
    s.trace.Line(s.Now(), "alloc", {{"bytes", bytes}, {"failed", 1}});
  }
  return block;
}

void Pc::ConsoleLine(const char* text) {
  State& s = *state_;
  s.Enter();
  s.trace.TextLine(s.Now(), "console", text);
  s.text.WriteLine(text);
  for (Observer* observer : s.observers) observer->OnConsoleLine(text);
}

// Not a platform call: it never stops the run.
void Pc::Exit(int code) {
  State& s = *state_;
  s.trace.Line(s.Now(), "exit", {{"code", code}});
}

}  // namespace machine
