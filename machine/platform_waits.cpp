// The two platform calls through which the viewer lets time pass: the
// millisecond delay and the input status read that its retrace waits poll.
// They live apart from platform_binding.cpp so that a front can bind them
// itself: the web page follows each with a sleep until the browser's clock
// has caught up with the PC's.
#include "machine/binding.h"
#include "platform/platform.h"

namespace platform {

void DelayMs(uint16_t ms) {
  machine::BoundPc().DelayMs(ms);
}

uint8_t PortIn(uint16_t port) {
  return machine::BoundPc().PortIn(port);
}

}  // namespace platform
