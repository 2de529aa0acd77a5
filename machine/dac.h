// The VGA DAC (colour look-up table) and its three ports:
//   3C7h  write: DAC read index (the entry the next data reads come from)
//   3C8h  write: DAC write index (the entry the next data writes go to); read: it
//   3C9h  data: red, green, blue of the selected entry, then the next entry
// Writing either index port restarts the red-green-blue sequence. Components
// are 6 bits wide; the upper two bits of a written byte are dropped.
#pragma once

#include <array>
#include <cstdint>

namespace machine {

class Dac {
 public:
  static constexpr int kEntries = 256;

  void SetReadIndex(uint8_t index);
  void SetWriteIndex(uint8_t index);
  uint8_t WriteIndex() const { return write_index_; }
  uint8_t ReadData();
  void WriteData(uint8_t value);

  // Loads all 256 entries, as the BIOS does at a mode set.
  void Load(const std::array<uint8_t, 3 * kEntries>& rgb) { rgb_ = rgb; }
  const uint8_t* Rgb() const { return rgb_.data(); }

 private:
  std::array<uint8_t, 3 * kEntries> rgb_{};
  uint8_t read_index_ = 0;
  uint8_t write_index_ = 0;
  uint8_t step_ = 0;  // 0 red, 1 green, 2 blue: shared by reads and writes
};

}  // namespace machine
