/*
 * Converts the host's local wall-clock time into BIOS ticks since midnight by scaling the
 * milliseconds of the day to 0x1800B0 ticks a day.
 */
#include "host/run/time_of_day.h"

#include <chrono>
#include <ctime>

namespace host {

uint32_t TimeOfDayTicks() {
  constexpr uint64_t kTicksPerDay = 0x1800B0;
  constexpr uint64_t kMsPerDay = 24 * 60 * 60 * 1000;
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const uint64_t ms_of_day =
      (local.tm_hour * 3600ull + local.tm_min * 60ull + local.tm_sec) * 1000ull +
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  // At noon, 43200000 ms is half a day, which gives 0xC0058 ticks.
  return static_cast<uint32_t>(ms_of_day % kMsPerDay * kTicksPerDay / kMsPerDay);
}

}  // namespace host
