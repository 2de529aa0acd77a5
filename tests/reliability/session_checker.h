// Watches a whole run of the viewer on the virtual clock and checks, at every
// turn of its main loop and when the closing begins, what the PC shows
// against what the typed keys imply (KeyModel):
//
//   - the screen equals the opening picture with the expected page painted
//     over it, rendered from the content tables: title bands only in 0, 7 and
//     8, the body only in its ink and 0, every other pixel as the opening left
//     it;
//   - the palette is the one of the first turn, apart from the transition
//     colours and the expected page's index pair, which shows a pulse level;
//   - the BIOS buffer holds the keystrokes the model says are waiting;
//   - allocations and free memory are those of the first turn.
//
// A turn is a 45 ms delay of the main loop; the poll that ended the previous
// turn took the keystroke that this turn acts on. The first retrace wait
// after the opening is the closing's first fade: the poll before it must have
// read ESC. The first failure is kept, and the PC is switched off so that the
// run ends at once.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "host/run/run_viewer.h"
#include "machine/pc.h"
#include "tests/reliability/key_model.h"
#include "tests/reliability/watched_waits.h"
#include "tests/viewer/reference_screen.h"

namespace reliability {

class SessionChecker : public WaitWatcher {
 public:
  explicit SessionChecker(machine::Pc& pc);

  // Types key at time_us on the PC, and in the model.
  void Type(uint64_t time_us, machine::Keystroke key);
  // Called at each turn of the main loop after its checks, with the time.
  void OnTurn(std::function<void(uint64_t now_us)> callback) { on_turn_ = std::move(callback); }

  // The checks of the end: the closing ran after ESC, exit code 0, text mode.
  void Finish(const host::RunResult& result);

  const std::string& failure() const { return failure_; }
  const KeyModel& keys() const { return keys_; }
  int page() const { return page_; }
  int page_changes() const { return page_changes_; }
  int turns() const { return turns_; }
  bool closing() const { return closing_; }

  void BeforeDelay(uint16_t ms) override;
  void BeforePortIn(uint16_t port) override;

 private:
  void StartBrowsing(uint64_t now_us);
  void ActOn(std::optional<uint8_t> byte);
  void CheckAll();
  void CheckScreen();
  void CheckPalette();
  void CheckMemory();
  void Fail(const std::string& what);

  machine::Pc& pc_;
  KeyModel keys_;
  std::function<void(uint64_t)> on_turn_;
  std::string failure_;

  int turns_ = 0;
  bool closing_ = false;
  uint8_t page_ = 1;
  int page_changes_ = 0;
  std::optional<uint8_t> pending_;  // the byte the next turn acts on
  viewer_test::Picture expected_;
  std::array<uint8_t, 768> rest_palette_{};  // entry i at 3 * i
  uint32_t allocations_ = 0;
  uint32_t allocated_bytes_ = 0;
  uint32_t free_memory_ = 0;
};

}  // namespace reliability
