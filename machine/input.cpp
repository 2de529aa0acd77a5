// The interrupt flag (CLI / STI) and DOS function 07h, direct console input
// without echo, of the virtual PC.
#include "machine/pc_state.h"

namespace machine {

void Pc::DisableInterrupts() {
  State& s = *state_;
  s.Enter();
  s.trace.Line(s.Now(), "cli");
  s.interrupts.enabled = false;
}

void Pc::EnableInterrupts() {
  State& s = *state_;
  s.Enter();
  s.trace.Line(s.Now(), "sti");
  if (!s.interrupts.enabled) s.Unmask();
}

uint8_t Pc::DosDirectInput() {
  State& s = *state_;
  s.Enter();
  uint8_t result;
  if (s.dos_input.HasPending()) {
    result = s.dos_input.TakePending();
  } else {
    // DOS enables interrupts while it waits for a key; returning restores the
    // caller's flag.
    const bool caller_enabled = s.interrupts.enabled;
    if (!caller_enabled) s.Unmask();
    s.WaitForKeystroke();
    result = s.dos_input.Start(s.keyboard.Take());
    s.interrupts.enabled = caller_enabled;
  }
  s.trace.Line(s.Now(), "int21", {{"ah", 7}, {"result", result}});
  return result;
}

}  // namespace machine
