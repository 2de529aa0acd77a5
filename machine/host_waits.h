// Waiting on the host for a clock that follows real time (RealClock, and
// ReplayClock once handed over): one place for how precisely such a wait ends.
#pragma once

#include <cstdint>

#include "machine/clock.h"

namespace machine {

// Returns at about time_us on clock, possibly a little later.
void HostSleepUntil(const Clock& clock, uint64_t time_us);
// Returns once clock.NowUs() >= time_us: sleeps, then spins the last stretch.
void HostWaitUntil(const Clock& clock, uint64_t time_us);

}  // namespace machine
