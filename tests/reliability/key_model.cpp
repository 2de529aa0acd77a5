#include "tests/reliability/key_model.h"

namespace reliability {

uint8_t MainLoopByte(machine::Keystroke key) {
  const bool extended = key.ascii == 0x00 || (key.ascii == 0xE0 && key.scan != 0);
  return extended ? key.scan : key.ascii;
}

uint8_t PageAfter(uint8_t page, uint8_t byte) {
  if (byte == kBackwardByte) return page == 1 ? 12 : page - 1;
  if (byte == kForwardByte) return page == 12 ? 1 : page + 1;
  return page;
}

void KeyModel::Type(uint64_t time_us, machine::Keystroke key) {
  typed_.emplace(time_us, key);
}

std::optional<uint8_t> KeyModel::Poll(uint64_t time_us) {
  StoreUntil(time_us);
  if (buffer_.empty()) return std::nullopt;
  const machine::Keystroke key = buffer_.front();
  buffer_.pop_front();
  return MainLoopByte(key);
}

// Between two polls the buffer only fills, so storing the keys at the poll
// drops the same keys as storing each when it is typed.
void KeyModel::StoreUntil(uint64_t time_us) {
  while (!typed_.empty() && typed_.begin()->first <= time_us) {
    if (Waiting() < kBufferSlots)
      buffer_.push_back(typed_.begin()->second);
    else
      ++dropped_;
    typed_.erase(typed_.begin());
  }
}

}  // namespace reliability
