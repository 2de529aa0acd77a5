// Binds platform/platform.h to one virtual PC for the lifetime of the guard.
#pragma once

#include "machine/pc.h"

namespace machine {

class PlatformBinding {
 public:
  explicit PlatformBinding(Pc& pc);
  ~PlatformBinding();
  PlatformBinding(const PlatformBinding&) = delete;
  PlatformBinding& operator=(const PlatformBinding&) = delete;
};

// The PC bound now; aborts the process when none is. For fronts that bind some
// platform calls themselves (see platform_waits.cpp).
Pc& BoundPc();

}  // namespace machine
