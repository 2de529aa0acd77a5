// The platform calls through which the viewer lets time pass, for the web
// page: the virtual PC's own, each followed by a sleep until the browser's
// clock has caught up (pacer.h). They replace machine/platform_waits.cpp.
#include "front/web/pacer.h"
#include "machine/binding.h"
#include "platform/platform.h"

namespace platform {

void DelayMs(uint16_t ms) {
  machine::BoundPc().DelayMs(ms);
  web::PaceToBrowser();
}

uint8_t PortIn(uint16_t port) {
  const uint8_t value = machine::BoundPc().PortIn(port);
  web::PaceToBrowser();
  return value;
}

}  // namespace platform
