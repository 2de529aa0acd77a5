// The viewer from process start to exit: start-up and its refusals (too little
// memory; no SVGA: no VBE, no 640x480 mode with 256 colours, or a failed mode
// set), the opening, the browsing loop, the closing and the return to text mode.
#include "viewer/viewer.h"

#include "platform/platform.h"
#include "viewer/display/glyphs.h"
#include "viewer/display/mode_setup.h"
#include "viewer/display/row_table.h"
#include "viewer/display/vbe.h"
#include "viewer/flow/closing.h"
#include "viewer/flow/main_loop.h"
#include "viewer/flow/opening.h"
#include "viewer/pages/body_spans.h"
#include "viewer/pages/body_wipe.h"
#include "viewer/pages/page_loader.h"
#include "viewer/pages/transition_colours.h"
#include "viewer/palette/base_palette.h"

namespace viewer {

namespace {

// Decimal, not 400 KB: exactly 400000 bytes runs.
constexpr uint32_t kRequiredFreeMemory = 400000;
constexpr uint8_t kTextMode = 0x03;

uint8_t RefuseWithoutSvga() {
  platform::ConsoleLine("Get a SVGA bud!");
  return kExitNoSvga;
}

// The heap buffers of the whole run, in this order; they are never released.
void AllocateWorkBuffers() {
  CharLayer = static_cast<uint8_t*>(platform::Allocate(kTextLayerBytes));
  AttrLayer = static_cast<uint8_t*>(platform::Allocate(kTextLayerBytes));
  RowPositions = static_cast<int16_t*>(platform::Allocate(kBodyLines * sizeof(int16_t)));
}

// Everything between the mode set and the opening. The transition greys go
// into the DAC first so that the BasePalette can take them from there.
void PrepareWork() {
  ReadDac(BasePalette);
  AllocateWorkBuffers();
  platform::SeedRandom();
  CurrentPage = 1;
  LoadActiveFont();
  PresetTransitionColours();
  CaptureTransitionColours();
}

}  // namespace

}  // namespace viewer

// The row table comes before the checks, so a refused run has built it too.
// Every refusal but a failed mode set leaves the adapter alone.
uint8_t ViewerMain() {
  using namespace viewer;
  platform::StartRuntime();
  BuildRowTable();
  if (platform::FreeMemory() < kRequiredFreeMemory) {
    platform::ConsoleLine("I need 400k of RAM please!");
    return kExitNoMemory;
  }
  // A BIOS without VBE leaves the block as it was: start from zeros, as a
  // freshly loaded program does, also when the viewer runs again in one process.
  __builtin_memset(VbeInfoBlock, 0, sizeof VbeInfoBlock);
  GetVbeInfo(VbeInfoBlock);
  if (!HasVbeSignature()) return RefuseWithoutSvga();
  const uint16_t mode = FindMode(kScreenWidth, kScreenHeight, 8);
  if (mode == kModeListEnd) return RefuseWithoutSvga();
  // A failed mode set may leave the adapter anywhere: text mode again, so
  // that the message can be read.
  if (SetupMode(mode) != kVbeSuccess) {
    platform::BiosSetMode(kTextMode);
    return RefuseWithoutSvga();
  }
  PrepareWork();
  PlayOpening();
  RunMainLoop();
  PlayClosing();
  platform::BiosSetMode(kTextMode);
  return kExitDone;
}
