/*
 * Checks a viewer run using only the two watched waits. Each 45 ms delay counts as a main-loop
 * turn. The first read of port 3DAh after turn 1 marks the start of the closing. Turn 1 records
 * the baseline: the expected picture, the DAC with page 1's pair set to its resting greys, and the
 * memory figures. Each later turn first applies the byte polled at the turn before to the expected
 * page, then polls the model for the next one, then runs every check. Only the first failure is
 * kept, and Fail switches the PC off.
 */
#include "tests/reliability/session_checker.h"

#include <cstring>

#include "tests/support/dac_reading.h"
#include "viewer/content/tables.h"

namespace reliability {
namespace {

// Delays of any other length are not turns and are ignored.
constexpr uint16_t kTurnDelayMs = 45;
constexpr uint16_t kInputStatusPort = 0x3DA;  // polled only by the retrace waits of the fades
constexpr int kScreenBytes = 640 * 480;
constexpr int kTransitionFirst = 16;
constexpr int kTransitionLast = 23;
// Entries 24 to 255 must equal the logo palette once the opening is over.
constexpr int kLogoPaletteFirst = 24;  // from here on the opening takes the logo palette
constexpr uint8_t kTextMode = 0x03;

// Page 1 uses entries 200 and 201; page 12 uses 222 and 223.
int PairOf(int page) {
  return 2 * page + 198;
}

std::string Triple(const uint8_t rgb[3]) {
  return "(" + std::to_string(rgb[0]) + ", " + std::to_string(rgb[1]) + ", " +
         std::to_string(rgb[2]) + ")";
}

bool Grey(const uint8_t rgb[3], int level) {
  return rgb[0] == level && rgb[1] == level && rgb[2] == level;
}

// Row bands of the 640x480 frame, used only to name where the first differing pixel lies.
const char* RegionOf(int y) {
  if (y >= 128 && y <= 143) return "upper title band";
  if (y >= 176 && y <= 191) return "lower title band";
  if (y >= 209 && y <= 400) return "body";
  return "area outside the titles and the body";
}

}  // namespace

SessionChecker::SessionChecker(machine::Pc& pc) : pc_(pc) {}

void SessionChecker::Type(uint64_t time_us, machine::Keystroke key) {
  pc_.ScheduleKey(time_us, key);
  keys_.Type(time_us, key);
}

void SessionChecker::BeforeDelay(uint16_t ms) {
  // After a failure nothing more is checked.
  if (ms != kTurnDelayMs || !failure_.empty()) return;
  const uint64_t now = pc_.NowUs();
  if (closing_) return Fail("a turn of the main loop after the closing began");
  ++turns_;
  if (turns_ == 1) {
    StartBrowsing(now);
  } else {
    // The byte must be applied before the checks, so the expected picture already shows the page
    // it leads to.
    ActOn(pending_);
    pending_ = keys_.Poll(now);
    // A polled ESC must be followed by the closing's retrace wait, not by another turn.
    if (pending_ == kEscapeByte) return Fail("the main loop turned again after reading ESC");
  }
  CheckAll();
  if (failure_.empty() && on_turn_) on_turn_(now);
}

void SessionChecker::BeforePortIn(uint16_t port) {
  // Reads of other ports are ignored, and so are the opening's fades, which come before turn 1.
  if (port != kInputStatusPort || turns_ == 0 || closing_ || !failure_.empty()) return;
  closing_ = true;
  // The last turn's byte is applied, then this poll stands for the main loop's final read, which
  // must be ESC.
  ActOn(pending_);
  const std::optional<uint8_t> byte = keys_.Poll(pc_.NowUs());
  if (byte != kEscapeByte) {
    return Fail("the closing began, but the last poll read " +
                (byte ? "byte " + std::to_string(*byte) : std::string("no key")));
  }
  CheckAll();
}

void SessionChecker::Finish(const host::RunResult& result) {
  if (!failure_.empty()) return;
  // stopped means RunKeyStream's stop time ended the run.
  if (result.stopped) return Fail("the run reached its stop time before the viewer ended");
  if (!closing_) return Fail("the viewer ended without its closing");
  if (result.exit_code != 0) return Fail("exit code " + std::to_string(result.exit_code));
  // Mode 03h is the colour text mode.
  if (pc_.CurrentMode() != kTextMode) return Fail("the adapter was left out of text mode");
  // Memory is compared once more after the closing, against the figures of turn 1.
  CheckMemory();
}

// The first turn: the opening has finished and page 1's pulse has begun.
void SessionChecker::StartBrowsing(uint64_t now_us) {
  expected_ = viewer_test::OpeningPicture();
  rest_palette_ = testsupport::DacTable(pc_);
  // The even entry 200 gets (21, 21, 21) and the odd 201 gets (42, 42, 42). The current pair is
  // skipped when checked, so these values only bind once page 1 is left: its pair must then rest
  // at those greys.
  for (int i = PairOf(1); i <= PairOf(1) + 1; ++i)
    std::memset(&rest_palette_[3 * i], i % 2 == 0 ? 21 : 42, 3);
  for (int i = kLogoPaletteFirst; i < 256; ++i) {
    // LogoPaletteByte is indexed by byte, 3 * i + channel.
    const uint8_t logo[3] = {LogoPaletteByte(static_cast<uint16_t>(3 * i)),
                             LogoPaletteByte(static_cast<uint16_t>(3 * i + 1)),
                             LogoPaletteByte(static_cast<uint16_t>(3 * i + 2))};
    if (std::memcmp(logo, &rest_palette_[3 * i], 3) != 0) {
      return Fail("after the opening palette entry " + std::to_string(i) + " is " +
                  Triple(&rest_palette_[3 * i]) + ", not the logo palette's " + Triple(logo));
    }
  }
  // Memory figures taken after the opening; every later turn must match them.
  allocations_ = pc_.stats().allocations;
  allocated_bytes_ = pc_.stats().allocated_bytes;
  free_memory_ = pc_.FreeMemory();
  // Keys typed during the opening are stored now, with any drops, so this turn's buffer-count
  // check matches the BIOS. Turn 1 itself takes no key.
  keys_.StoreUntil(now_us);
}

void SessionChecker::ActOn(std::optional<uint8_t> byte) {
  // Only the two arrow bytes change the page; no key or any other byte leaves the expected picture
  // as it is.
  if (!byte || (*byte != kBackwardByte && *byte != kForwardByte)) return;
  page_ = PageAfter(page_, *byte);
  ++page_changes_;
  viewer_test::PaintPage(expected_, page_);
}

void SessionChecker::CheckAll() {
  if (!failure_.empty()) return;
  CheckScreen();
  CheckPalette();
  CheckMemory();
  // The buffer count is compared only when the earlier checks held.
  if (failure_.empty() && keys_.Waiting() != pc_.BiosBufferCount()) {
    Fail("the BIOS buffer holds " + std::to_string(pc_.BiosBufferCount()) +
         " keystrokes; the typed keys leave " + std::to_string(keys_.Waiting()));
  }
}

void SessionChecker::CheckScreen() {
  const machine::FrameView frame = pc_.Frame();
  if (!frame.graphics || frame.width != 640 || frame.height != 480)
    return Fail("the screen is not in the 640x480 mode");
  const uint8_t* expected = expected_.pixels.data();
  // When the frame matches, the per-pixel scan that counts and locates differences is skipped.
  if (std::memcmp(frame.pixels, expected, kScreenBytes) == 0) return;
  int first = -1, count = 0;
  for (int i = 0; i < kScreenBytes; ++i) {
    if (frame.pixels[i] == expected[i]) continue;
    if (first < 0) first = i;
    ++count;
  }
  // For example, first = 19205 gives x = 5, y = 30.
  const int x = first % 640, y = first / 640;
  Fail(std::to_string(count) + " pixels differ from page " + std::to_string(page_) +
       "; the first, (" + std::to_string(x) + ", " + std::to_string(y) + ") in the " + RegionOf(y) +
       ", is " + std::to_string(frame.pixels[first]) + ", not " + std::to_string(expected[first]));
}

void SessionChecker::CheckPalette() {
  const int pair = PairOf(page_);
  const std::array<uint8_t, 768> dac = testsupport::DacTable(pc_);
  for (int i = 0; i < 256 && failure_.empty(); ++i) {
    // The transition entries 16-23 and the current page's pair may change freely.
    if ((i >= kTransitionFirst && i <= kTransitionLast) || i == pair || i == pair + 1) continue;
    if (std::memcmp(&dac[3 * i], &rest_palette_[3 * i], 3) != 0) {
      Fail("palette entry " + std::to_string(i) + " is " + Triple(&dac[3 * i]) + ", not " +
           Triple(&rest_palette_[3 * i]) + " as after the opening");
    }
  }
  const uint8_t* rgb = &dac[3 * pair];
  const uint8_t* second = &dac[3 * (pair + 1)];
  // The pair must show grey level l and 2l with l at most 21. For example, (10, 10, 10) with (20,
  // 20, 20) passes; (21, 21, 21) with (42, 42, 42) is the top level.
  if (failure_.empty() && !(rgb[0] <= 21 && Grey(rgb, rgb[0]) && Grey(second, 2 * rgb[0]))) {
    Fail("page " + std::to_string(page_) + "'s index pair shows " + Triple(rgb) + " and " +
         Triple(second) + ", no level of its pulse");
  }
}

void SessionChecker::CheckMemory() {
  if (!failure_.empty()) return;
  // All three figures must equal those of turn 1: the count, the bytes allocated, and the free
  // memory.
  if (pc_.stats().allocations != allocations_ || pc_.stats().allocated_bytes != allocated_bytes_ ||
      pc_.FreeMemory() != free_memory_) {
    Fail(std::to_string(pc_.stats().allocations) + " allocations of " +
         std::to_string(pc_.stats().allocated_bytes) + " bytes, " +
         std::to_string(pc_.FreeMemory()) + " bytes free; after the opening " +
         std::to_string(allocations_) + " of " + std::to_string(allocated_bytes_) + ", " +
         std::to_string(free_memory_) + " free");
  }
}

void SessionChecker::Fail(const std::string& what) {
  if (!failure_.empty()) return;
  // The time is given in whole milliseconds of the virtual clock.
  failure_ = "at " + std::to_string(pc_.NowUs() / 1000) + " ms (turn " + std::to_string(turns_) +
             ", page " + std::to_string(page_) + "): " + what;
  // Powering off ends the run at once, so nothing after the first failure can overwrite it.
  pc_.PowerOff();
}

}  // namespace reliability
