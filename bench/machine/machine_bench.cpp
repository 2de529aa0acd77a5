// What the viewer's heaviest uses of the virtual PC cost: a full screen of
// pixels through the banked window, a palette upload, a retrace wait, and the
// same port traffic with the trace on.
#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>

#include "tests/support/virtual_pc.h"

namespace machine {
namespace {

using testsupport::VirtualPc;

void FullScreenThroughWindow(benchmark::State& state) {
  VirtualPc m;
  m.pc.VbeSetMode(0x0101);
  for (auto _ : state) {
    for (uint32_t address = 0; address < 640 * 480; ++address) {
      if ((address & 0xFFFF) == 0) m.pc.VbeSetWindowA(static_cast<uint16_t>(address >> 16));
      m.pc.WindowWrite(static_cast<uint16_t>(address), static_cast<uint8_t>(address));
    }
  }
  state.SetItemsProcessed(state.iterations() * 640 * 480);
}
BENCHMARK(FullScreenThroughWindow);

void PaletteUpload(benchmark::State& state) {
  VirtualPc m;
  for (auto _ : state) {
    m.pc.PortOut(0x3C8, 0);
    for (int i = 0; i < 768; ++i) m.pc.PortOut(0x3C9, static_cast<uint8_t>(i));
  }
  state.SetItemsProcessed(state.iterations() * 769);
}
BENCHMARK(PaletteUpload);

void WaitRetrace(benchmark::State& state) {
  VirtualPc m;
  for (auto _ : state) {
    while ((m.pc.PortIn(0x3DA) & 8) == 0) {
    }
    while ((m.pc.PortIn(0x3DA) & 8) != 0) {
    }
  }
}
BENCHMARK(WaitRetrace);

// Formats every line and throws it away.
class NullBuffer : public std::streambuf {
 protected:
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
  int overflow(int c) override { return c; }
};

void PaletteUploadTraced(benchmark::State& state) {
  NullBuffer buffer;
  std::ostream out(&buffer);
  VirtualPc m;
  m.pc.SetTrace(&out);
  for (auto _ : state) {
    m.pc.PortOut(0x3C8, 0);
    for (int i = 0; i < 768; ++i) m.pc.PortOut(0x3C9, static_cast<uint8_t>(i));
  }
  state.SetItemsProcessed(state.iterations() * 769);
}
BENCHMARK(PaletteUploadTraced);

}  // namespace
}  // namespace machine
