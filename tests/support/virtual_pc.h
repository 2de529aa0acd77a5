// A fresh virtual PC on its own virtual clock, for one test case or benchmark.
#pragma once

#include "machine/clock.h"
#include "machine/pc.h"

namespace testsupport {

struct VirtualPc {
  explicit VirtualPc(machine::Config config = {}) : pc(std::move(config), clock) {}

  machine::VirtualClock clock;
  machine::Pc pc;
};

}  // namespace testsupport
