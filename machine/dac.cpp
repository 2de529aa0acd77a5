// The VGA DAC's port state machine: see dac.h.
#include "machine/dac.h"

namespace machine {

namespace {

// Moves to the next component; after blue, to red of the next entry.
void Step(uint8_t& step, uint8_t& index) {
  if (++step == 3) {
    step = 0;
    ++index;
  }
}

}  // namespace

void Dac::SetReadIndex(uint8_t index) {
  read_index_ = index;
  step_ = 0;
}

void Dac::SetWriteIndex(uint8_t index) {
  write_index_ = index;
  step_ = 0;
}

uint8_t Dac::ReadData() {
  const uint8_t value = rgb_[3 * read_index_ + step_];
  Step(step_, read_index_);
  return value;
}

void Dac::WriteData(uint8_t value) {
  rgb_[3 * write_index_ + step_] = value & 0x3F;
  Step(step_, write_index_);
}

}  // namespace machine
