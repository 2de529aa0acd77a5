// The virtual PC (pc.h) apart from its platform operations: power-on, control
// from front ends and tests, and the state they read. The platform operations
// are in video_bios.cpp, bus.cpp, input.cpp and runtime.cpp.
#include "machine/pc.h"

#include <stdexcept>

#include "machine/bios_data_area.h"
#include "machine/pc_state.h"
#include "machine/retrace.h"
#include "machine/vbe_bios.h"

namespace machine {

// These are the numbers, sizes and bits per pixel of the modes offered; the first four are 8-bit.
std::vector<VideoMode> DefaultModeList() {
  return {{0x0100, 640, 400, 8},  {0x0101, 640, 480, 8},  {0x0103, 800, 600, 8},
          {0x0105, 1024, 768, 8}, {0x010D, 320, 200, 15}, {0x010E, 320, 200, 16},
          {0x010F, 320, 200, 24}, {0x0110, 640, 480, 15}, {0x0111, 640, 480, 16},
          {0x0112, 640, 480, 24}, {0x0113, 800, 600, 15}, {0x0114, 800, 600, 16}};
}

bool IsValidGranularity(uint16_t granularity_kb) {
  // Accepts powers of two from 1 to 64: x & (x - 1) clears the lowest set bit, so 16 gives 0 and
  // is accepted, while 24 gives 8 and is rejected.
  return granularity_kb >= 1 && granularity_kb <= 64 &&
         (granularity_kb & (granularity_kb - 1)) == 0;
}

// Power-on: the BIOS has set text mode 03h; its ROM holds the mode list.
Pc::State::State(Config config_in, Clock& clock_in)
    : config(std::move(config_in)),
      clock(clock_in),
      adapter(config.granularity_kb),
      text(address_space),
      keyboard(address_space),
      timer(address_space, config.seed_ticks),
      memory(config.free_memory) {
  // The mode list goes into ROM before the text screen is reset and time is read.
  vbe::InstallRom(address_space, config);
  text.Reset();
  // Processing starts at the clock's present reading, not at zero.
  processed_us_ = clock.NowUs();
  // The first retrace counted is the frame after the one that power-on falls in.
  next_retrace_frame_ = retrace::FrameAt(processed_us_) + 1;
}

Pc::Pc(Config config, Clock& clock) {
  // Checked before State is built, so a bad granularity never reaches the Adapter's window.
  if (!IsValidGranularity(config.granularity_kb)) {
    throw std::invalid_argument("window granularity must be 1, 2, 4, 8, 16, 32 or 64 KB");
  }
  state_ = std::make_unique<State>(std::move(config), clock);
}

Pc::~Pc() = default;

const Config& Pc::config() const {
  return state_->config;
}
uint64_t Pc::NowUs() const {
  return state_->Now();
}

void Pc::SetStopTimeUs(uint64_t time_us) {
  state_->stop_us_ = time_us;
}

void Pc::PowerOff() {
  state_->inbox.PostPowerOff();
}

void Pc::ScheduleKey(uint64_t time_us, Keystroke key) {
  // ScheduleKey files the key under its time, while TypeKey below posts it to the inbox with no
  // time attached.
  state_->scheduled_keys_.emplace(time_us, key);
}

void Pc::TypeKey(Keystroke key) {
  state_->inbox.PostKey(key);
}

void Pc::AddObserver(Observer* observer) {
  state_->observers.push_back(observer);
}
void Pc::SetTrace(std::ostream* out) {
  state_->trace.SetOutput(out);
}

FrameView Pc::Frame() const {
  return state_->adapter.Frame();
}
uint8_t Pc::VramByte(uint32_t address) const {
  // at() throws std::out_of_range for an address past display memory.
  return state_->adapter.vram.at(address);
}

void Pc::DacEntry(uint8_t index, uint8_t rgb[3]) const {
  // The DAC keeps three bytes per index, so index 5 reads bytes 15, 16 and 17.
  for (int c = 0; c < 3; ++c) rgb[c] = state_->adapter.dac.Rgb()[3 * index + c];
}

uint16_t Pc::WindowPosition() const {
  return state_->adapter.window.position();
}
uint16_t Pc::CurrentMode() const {
  return state_->adapter.mode();
}
bool Pc::InterruptsEnabled() const {
  return state_->interrupts.enabled;
}
int Pc::BiosBufferCount() const {
  return state_->keyboard.Count();
}
std::string Pc::TextScreenRow(int row) const {
  return state_->text.Row(row);
}
int Pc::CursorRow() const {
  return state_->text.CursorRow();
}
int Pc::CursorColumn() const {
  return state_->text.CursorColumn();
}
uint32_t Pc::FreeMemory() const {
  return state_->memory.free_bytes();
}
uint32_t Pc::BiosTicks() const {
  return state_->timer.Ticks();
}
const Stats& Pc::stats() const {
  return state_->stats;
}

uint16_t Pc::PeekWord(uint16_t segment, uint16_t offset) const {
  // Reads real-mode memory directly, unlike ReadFarWord: there is no window A mapping, no trace
  // line and no keyboard-poll note.
  return state_->address_space.Word(segment, offset);
}

}  // namespace machine
