// The VBE adapter's state: 1 MB of display memory, the DAC, window A and the
// current mode. What a mode set does to them is here; the BIOS calls and ports
// that reach them are the PC's operations.
#pragma once

#include <cstdint>
#include <vector>

#include "machine/dac.h"
#include "machine/pc.h"
#include "machine/window.h"

namespace machine {

class Adapter {
 public:
  static constexpr uint16_t kTextMode = 0x0003;

  explicit Adapter(uint16_t granularity_kb);

  // A VBE mode set: display memory cleared, window A at 0, default palette.
  void SetVbeMode(const VideoMode& mode);
  // BIOS mode 03h: the VGA text mode, default palette, window A at 0.
  void SetTextMode();

  uint16_t mode() const { return mode_number_; }
  FrameView Frame() const;
  // A CPU write through window A; inline, as it is the cost of every pixel.
  void WindowWrite(uint16_t offset, uint8_t value) {
    window.Write(vram, offset, value);
    ++vram_writes_;
  }
  void WindowWriteSpan(uint16_t offset, const uint8_t* bytes, uint16_t count) {
    window.WriteSpan(vram, offset, bytes, count);
    vram_writes_ += count;
  }
  void WindowFill(uint16_t offset, uint8_t value, uint16_t count) {
    window.Fill(vram, offset, value, count);
    vram_writes_ += count;
  }

  std::vector<uint8_t> vram;
  Dac dac;
  Window window;

 private:
  uint16_t mode_number_ = kTextMode;
  uint64_t vram_writes_ = 0;                 // every write to vram counts
  VideoMode shown_{kTextMode, 640, 480, 0};  // what Frame() describes
};

}  // namespace machine
