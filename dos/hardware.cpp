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

void WindowReadSpan(uint16_t offset, uint8_t* bytes, uint16_t count) {
  dos::FarCopy(kWindowASegment, offset, bytes, count);
}

// Like dos::FarCopy the other way, whole double words first. Every operand
// is in a register: ES is pushed, which moves the stack under any operand the
// compiler would address through ESP.
void WindowWriteSpan(uint16_t offset, const uint8_t* bytes, uint16_t count) {
  uint32_t source = static_cast<uint16_t>(reinterpret_cast<uintptr_t>(bytes));
  uint32_t destination = offset;
  uint32_t dwords = count >> 2;
  uint32_t rest = count & 3u;
  asm volatile(
      "pushw %%es\n\t"
      "movw %w[segment], %%es\n\t"
      "rep movsl\n\t"
      "movl %[rest], %%ecx\n\t"
      "rep movsb\n\t"
      "popw %%es"
      : "+S"(source), "+D"(destination), "+c"(dwords)
      : [segment] "r"(kWindowASegment), [rest] "r"(rest)
      : "memory");
}

void WindowFill(uint16_t offset, uint8_t value, uint16_t count) {
  uint32_t destination = offset;
  uint32_t dwords = count >> 2;
  uint32_t rest = count & 3u;
  uint32_t pattern = value * 0x01010101u;
  asm volatile(
      "pushw %%es\n\t"
      "movw %w[segment], %%es\n\t"
      "rep stosl\n\t"
      "movl %[rest], %%ecx\n\t"
      "rep stosb\n\t"
      "popw %%es"
      : "+D"(destination), "+c"(dwords)
      : "a"(pattern), [segment] "r"(kWindowASegment), [rest] "r"(rest)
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
