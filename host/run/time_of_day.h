// The host's local time of day as a PC's BIOS counts it, for seeding.
#pragma once

#include <cstdint>

namespace host {

// BIOS ticks since local midnight (0x1800B0 a day, about 18.2 a second).
uint32_t TimeOfDayTicks();

}  // namespace host
