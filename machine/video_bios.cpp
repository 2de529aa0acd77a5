// Video interrupt 10h of the virtual PC: VBE functions 00h, 01h, 02h and 05h,
// and the BIOS set-mode function (mode 03h). Without VBE the adapter is a plain
// VGA: its BIOS ignores the VBE functions and leaves AX as it was.
#include "machine/pc_state.h"
#include "machine/vbe_bios.h"

namespace machine {

namespace {

// Without VBE the BIOS does not know the function and leaves AX, the function
// number, as it was.
template <typename Function>
uint16_t VbeCall(const Config& config, uint16_t ax, Function function) {
  return config.vbe ? function() : ax;
}

// Applies action to a listed mode: 014Fh for any other mode number.
template <typename Action>
uint16_t OnListedMode(const Config& config, uint16_t number, Action action) {
  const VideoMode* mode = vbe::FindMode(config, number);
  if (mode == nullptr) return vbe::kFailed;
  action(*mode);
  return vbe::kSuccess;
}

}  // namespace

uint16_t Pc::VbeControllerInfo(uint8_t* block) {
  State& s = *state_;
  s.Enter();
  const uint16_t result = VbeCall(s.config, 0x4F00, [&] {
    vbe::FillControllerInfo(block);
    return vbe::kSuccess;
  });
  s.trace.Line(s.Now(), "int10", {{"ax", 0x4F00}, {"bx", 0}, {"result", result}});
  return result;
}

uint16_t Pc::VbeModeInfo(uint16_t mode, uint8_t* block) {
  State& s = *state_;
  s.Enter();
  const uint16_t result = VbeCall(s.config, 0x4F01, [&] {
    return OnListedMode(s.config, mode, [&](const VideoMode& listed) {
      vbe::FillModeInfo(listed, s.config.granularity_kb, block);
    });
  });
  s.trace.Line(s.Now(), "int10", {{"ax", 0x4F01}, {"bx", 0}, {"cx", mode}, {"result", result}});
  return result;
}

uint16_t Pc::VbeSetMode(uint16_t mode) {
  State& s = *state_;
  s.Enter();
  const uint16_t result = VbeCall(s.config, 0x4F02, [&] {
    if (s.config.mode_set_fails) return vbe::kFailed;
    return OnListedMode(s.config, mode,
                        [&](const VideoMode& listed) { s.adapter.SetVbeMode(listed); });
  });
  s.trace.Line(s.Now(), "int10", {{"ax", 0x4F02}, {"bx", mode}, {"result", result}});
  return result;
}

uint16_t Pc::VbeSetWindowA(uint16_t position) {
  State& s = *state_;
  s.Enter();
  const uint16_t result = VbeCall(s.config, 0x4F05, [&] {
    ++s.stats.window_moves;
    return s.adapter.window.Move(position, vbe::kVramSize) ? vbe::kSuccess : vbe::kFailed;
  });
  s.trace.Line(s.Now(), "int10", {{"ax", 0x4F05}, {"bx", 0}, {"dx", position}, {"result", result}});
  return result;
}

// Only mode 03h is offered; other modes are ignored.
void Pc::BiosSetMode(uint8_t mode) {
  State& s = *state_;
  s.Enter();
  if (mode == Adapter::kTextMode) {
    s.adapter.SetTextMode();
    s.text.Reset();
  }
  s.trace.Line(s.Now(), "int10", {{"ax", mode}, {"bx", 0}});
}

}  // namespace machine
