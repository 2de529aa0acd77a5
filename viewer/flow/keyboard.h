// The viewer's only access to the keyboard: a test that never waits and a
// one-byte read. No keyboard handler of its own, no flushing.
#pragma once

#include <stdint.h>

namespace viewer {

// 1 when a keystroke waits in the BIOS type-ahead buffer, else 0. Removes
// nothing, and returns with interrupts enabled whatever they were before.
uint8_t KeyAvailable();

// The next byte of console input, without echo or Ctrl-C check: an ASCII
// code, or 0 and then the scan code of an extended key. Waits for a byte.
uint8_t ReadRawKey();

}  // namespace viewer
