// Direct hardware access: far memory reads, window A at A000h, I/O ports and
// the interrupt flag.
#include <stdint.h>

#include "dos/far_memory.h"
#include "platform/platform.h"

namespace platform {
namespace {
constexpr uint16_t kWindowASegment = 0xA000;
}

uint16_t ReadFarWord(uint16_t segment, uint16_t offset) {
  return dos::FarRead<uint16_t>(segment, offset);
}

uint8_t WindowRead(uint16_t offset) {
  return dos::FarRead<uint8_t>(kWindowASegment, offset);
}

// Written through GS, which the compiler never uses either.
void WindowWrite(uint16_t offset, uint8_t value) {
  asm volatile("movw %w[segment], %%gs\n\tmovb %b[value], %%gs:(%k[offset])"
               :
               : [segment] "r"(kWindowASegment), [offset] "r"(static_cast<uint32_t>(offset)),
                 [value] "q"(value)
               : "memory");
}

uint8_t PortIn(uint16_t port) {
  uint8_t value;
  asm volatile("inb %w[port], %b[value]" : [value] "=a"(value) : [port] "Nd"(port));
  return value;
}

void PortOut(uint16_t port, uint8_t value) {
  asm volatile("outb %b[value], %w[port]" : : [value] "a"(value), [port] "Nd"(port));
}

void DisableInterrupts() {
  asm volatile("cli" ::: "memory");
}
void EnableInterrupts() {
  asm volatile("sti" ::: "memory");
}

}  // namespace platform
