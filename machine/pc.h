// The virtual PC: a real-mode DOS PC with a VBE adapter, as far as the viewer
// uses one. It implements platform/platform.h (see platform_binding.cpp) for the
// one PC that is bound at a time (machine/binding.h).
//
// Blocks: adapter (VRAM, VBE BIOS, banked window A, DAC, retrace), text screen,
// keyboard (BIOS type-ahead buffer, DOS console input), interrupt flag, clock,
// memory, runtime (delay, random, allocation, console), trace.
//
// Time: every operation happens at the clock's current time. On the virtual
// clock only delays and waits for the retrace advance time, so a run is
// deterministic for a given config and key script. DOS input with an empty
// buffer waits for the next scheduled key, else frame by frame (observers may
// type keys) until the stop time: on the virtual clock with no stop time and
// no key to come, it waits forever.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "machine/clock.h"

namespace machine {

struct VideoMode {
  uint16_t number;
  uint16_t width;
  uint16_t height;
  uint8_t bits_per_pixel;
};

// A typical SVGA card's list: 8-, 15-, 16- and 24-bit modes, 640x480x8 as 0101h.
std::vector<VideoMode> DefaultModeList();

// Free conventional memory of a typical 640 KB DOS PC once a program is loaded.
inline constexpr uint32_t kDefaultFreeMemory = 573440;

// WinGranularity values an adapter may have: 1, 2, 4, 8, 16, 32 or 64 KB.
bool IsValidGranularity(uint16_t granularity_kb);

struct Config {
  bool vbe = true;
  std::vector<VideoMode> modes = DefaultModeList();
  uint16_t granularity_kb = 64;  // 1, 2, 4, 8, 16, 32 or 64
  uint32_t free_memory = kDefaultFreeMemory;
  uint32_t seed_ticks = 0;      // time of day at power-on, in BIOS ticks since midnight
  bool mode_set_fails = false;  // VBE 4F02h answers 014Fh for every mode and sets none
};

// One keystroke as the BIOS stores it in its type-ahead buffer.
struct Keystroke {
  uint8_t scan;
  uint8_t ascii;
};

class Pc;

// What the display shows: indices plus the DAC, converted only by whoever
// presents it.
struct FrameView {
  bool graphics;           // false in text mode (fronts do not show it)
  uint16_t width, height;  // 640x480 in the viewer's mode
  const uint8_t* pixels;   // width * height palette indices (VRAM from 0)
  const uint8_t* dac;      // 256 x (red, green, blue), 6-bit values
  // Changes whenever display memory may have changed: a watcher that saw this
  // version before can skip comparing the pixels.
  uint64_t pixels_version = 0;
};

// Front ends and tests watch the PC through this seam.
class Observer {
 public:
  virtual ~Observer() = default;
  // A vertical retrace began at time_us: the frame the display shows from now.
  virtual void OnRetrace(uint64_t /*time_us*/, const FrameView& /*frame*/) {}
  // A line written by the console output (without its CR LF).
  virtual void OnConsoleLine(std::string_view /*text*/) {}
  // The program looked at the keyboard buffer (read its head pointer at
  // 0040:001A) and found it empty, with no scheduled key still to come: it
  // is waiting for the user. Where a replay of keys has come to rest.
  virtual void OnKeyboardIdle(uint64_t /*time_us*/) {}
};

// Thrown out of a platform call when the run must end now: the stop time was
// reached or the PC was switched off. The viewer never sees it: it unwinds to
// the front end's RunViewer.
struct Stopped {};

// Counters and state that tests read.
struct Stats {
  uint32_t window_moves = 0;  // VBE 4F05h calls
  uint32_t allocations = 0;
  uint32_t allocated_bytes = 0;
  uint32_t retraces = 0;  // retrace starts passed since power-on
};

class Pc {
 public:
  // Power-on: text mode 03h with a blank screen and the cursor at the top
  // left, an empty keyboard buffer, interrupts enabled. Throws
  // std::invalid_argument for a granularity that IsValidGranularity refuses.
  Pc(Config config, Clock& clock);
  ~Pc();
  Pc(const Pc&) = delete;
  Pc& operator=(const Pc&) = delete;

  const Config& config() const;
  uint64_t NowUs() const;

  // --- Control from front ends and tests.
  void SetStopTimeUs(uint64_t time_us);  // 0: no limit
  void PowerOff();                       // any thread: the next platform call throws Stopped
  void ScheduleKey(uint64_t time_us, Keystroke key);  // typed at that time (virtual clock)
  void TypeKey(Keystroke key);                        // any thread: typed now
  void AddObserver(Observer* observer);
  void SetTrace(std::ostream* out);  // JSON lines; nullptr: off

  // --- State for tests and fronts.
  FrameView Frame() const;
  uint8_t VramByte(uint32_t address) const;
  void DacEntry(uint8_t index, uint8_t rgb[3]) const;
  uint16_t WindowPosition() const;  // in WinGranularity units
  uint16_t CurrentMode() const;     // 0003h in text mode
  bool InterruptsEnabled() const;
  int BiosBufferCount() const;               // keystrokes waiting in the type-ahead buffer
  std::string TextScreenRow(int row) const;  // 80 characters
  int CursorRow() const;
  int CursorColumn() const;
  uint32_t FreeMemory() const;
  uint32_t BiosTicks() const;                                  // the time-of-day count at 0040:006C
  uint16_t PeekWord(uint16_t segment, uint16_t offset) const;  // real-mode memory, untraced
  const Stats& stats() const;

  // --- The operations of platform/platform.h, for the binding.
  uint16_t VbeControllerInfo(uint8_t* block);
  uint16_t VbeModeInfo(uint16_t mode, uint8_t* block);
  uint16_t VbeSetMode(uint16_t mode);
  uint16_t VbeSetWindowA(uint16_t position);
  void BiosSetMode(uint8_t mode);
  uint16_t ReadFarWord(uint16_t segment, uint16_t offset);
  uint8_t WindowRead(uint16_t offset);
  void WindowWrite(uint16_t offset, uint8_t value);
  void WindowReadSpan(uint16_t offset, uint8_t* bytes, uint16_t count);
  void WindowWriteSpan(uint16_t offset, const uint8_t* bytes, uint16_t count);
  void WindowFill(uint16_t offset, uint8_t value, uint16_t count);
  uint8_t PortIn(uint16_t port);
  void PortOut(uint16_t port, uint8_t value);
  void DisableInterrupts();
  void EnableInterrupts();
  uint8_t DosDirectInput();
  void StartRuntime();
  void DelayMs(uint16_t ms);
  void SeedRandom();
  uint16_t RandomBelow(uint16_t n);
  uint32_t RuntimeFreeMemory();
  void* Allocate(uint16_t bytes);
  void ConsoleLine(const char* text);
  void Exit(int code);  // records the exit code in the trace

  struct State;  // machine/pc_state.h, private to machine/

 private:
  std::unique_ptr<State> state_;
};

}  // namespace machine
