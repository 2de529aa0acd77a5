// The CPU's interrupt flag (CLI / STI) and the keyboard interrupts it holds
// back: a key typed while interrupts are masked waits, in order, and reaches
// the BIOS buffer once they are enabled again. (The timer keeps its one
// pending tick itself: bios_timer.h.)
#pragma once

#include <deque>

#include "machine/pc.h"

namespace machine {

struct InterruptFlag {
  bool enabled = true;
  std::deque<Keystroke> waiting_keys;  // typed while masked
};

}  // namespace machine
