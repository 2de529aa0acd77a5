// platform/platform.h for the host build: each function is the operation of
// the one virtual PC bound by a PlatformBinding. The two calls through which
// time passes are in platform_waits.cpp.
#include <cstdio>
#include <cstdlib>

#include "machine/binding.h"
#include "platform/platform.h"

namespace machine {

namespace {

// Set by the PlatformBinding constructor and cleared by its destructor; null while no PC is bound.
Pc* bound = nullptr;

// Every platform function below goes through here. Without a bound PC it writes to stderr and
// aborts instead of returning.
Pc& Bound() {
  if (bound == nullptr) {
    std::fputs("infoview: a platform call without a bound virtual PC\n", stderr);
    std::abort();
  }
  return *bound;
}

}  // namespace

// A second binding made while one exists aborts, so at most one PC is bound at any time.
PlatformBinding::PlatformBinding(Pc& pc) {
  if (bound != nullptr) {
    std::fputs("infoview: a second virtual PC bound while one is\n", stderr);
    std::abort();
  }
  bound = &pc;
}

// Clears the pointer unconditionally, so a new binding can follow.
PlatformBinding::~PlatformBinding() {
  bound = nullptr;
}

// The accessor that platform_waits.cpp uses for DelayMs and PortIn, with the same abort when
// nothing is bound.
Pc& BoundPc() {
  return Bound();
}

}  // namespace machine

namespace platform {

using machine::Bound;

// Each function passes its arguments unchanged to the Pc operation of the same name and returns
// its result.
uint16_t VbeControllerInfo(uint8_t* block) {
  return Bound().VbeControllerInfo(block);
}
uint16_t VbeModeInfo(uint16_t mode, uint8_t* block) {
  return Bound().VbeModeInfo(mode, block);
}
uint16_t VbeSetMode(uint16_t mode) {
  return Bound().VbeSetMode(mode);
}
uint16_t VbeSetWindowA(uint16_t position) {
  return Bound().VbeSetWindowA(position);
}
void BiosSetMode(uint8_t mode) {
  Bound().BiosSetMode(mode);
}
uint16_t ReadFarWord(uint16_t segment, uint16_t offset) {
  return Bound().ReadFarWord(segment, offset);
}
uint8_t WindowRead(uint16_t offset) {
  return Bound().WindowRead(offset);
}
void WindowWrite(uint16_t offset, uint8_t value) {
  Bound().WindowWrite(offset, value);
}
void WindowReadSpan(uint16_t offset, uint8_t* bytes, uint16_t count) {
  Bound().WindowReadSpan(offset, bytes, count);
}
void WindowWriteSpan(uint16_t offset, const uint8_t* bytes, uint16_t count) {
  Bound().WindowWriteSpan(offset, bytes, count);
}
void WindowFill(uint16_t offset, uint8_t value, uint16_t count) {
  Bound().WindowFill(offset, value, count);
}
void PortOut(uint16_t port, uint8_t value) {
  Bound().PortOut(port, value);
}
void DisableInterrupts() {
  Bound().DisableInterrupts();
}
void EnableInterrupts() {
  Bound().EnableInterrupts();
}
uint8_t DosDirectInput() {
  return Bound().DosDirectInput();
}
void StartRuntime() {
  Bound().StartRuntime();
}
void SeedRandom() {
  Bound().SeedRandom();
}
uint16_t RandomBelow(uint16_t n) {
  return Bound().RandomBelow(n);
}
// Maps to Pc::RuntimeFreeMemory, not to Pc::FreeMemory.
uint32_t FreeMemory() {
  return Bound().RuntimeFreeMemory();
}
void* Allocate(uint16_t bytes) {
  return Bound().Allocate(bytes);
}
void ConsoleLine(const char* text) {
  Bound().ConsoleLine(text);
}

}  // namespace platform
