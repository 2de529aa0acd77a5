// The virtual PC's blocks and its timeline (private to machine/).
//
// Every platform call starts with Enter(): events whose time has come (typed
// keys, timer ticks, retrace starts) are applied first, then the stop checks.
// Waits go through WaitUntil(), which steps from event to event so that every
// key, tick and retrace happens at its own time.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

#include "machine/adapter.h"
#include "machine/address_space.h"
#include "machine/bios_timer.h"
#include "machine/keyboard.h"
#include "machine/memory.h"
#include "machine/pc.h"
#include "machine/random.h"
#include "machine/text_screen.h"
#include "machine/trace.h"

namespace machine {

struct Pc::State {
  State(Config config, Clock& clock);

  uint64_t Now() const { return clock.NowUs(); }

  // At the start of every platform call: catch up with the clock; throws
  // Stopped after PowerOff or once the stop time is reached.
  void Enter();
  // Lets time pass until time_us, applying events on the way; throws Stopped,
  // exactly at the stop time, when the wait would pass it.
  void WaitUntil(uint64_t time_us);
  // Waits until the BIOS buffer holds a keystroke: to the next scheduled key,
  // or frame by frame for keys typed by another thread. Throws Stopped at the
  // stop time.
  void WaitForKeystroke();
  // Interrupts enabled: what waited for them is served.
  void Unmask();
  // The keyboard buffer's head was read: observers learn when nothing is
  // waiting and nothing is to come.
  void NoteKeyboardPoll();

  Config config;
  Clock& clock;
  AddressSpace memory;
  Adapter adapter;
  TextScreen text;
  KeyboardBuffer keyboard;
  DosConsoleInput dos_input;
  BiosTimer timer;
  Memory heap;
  Random random;
  Trace trace;
  Stats stats;
  std::vector<Observer*> observers;

  bool interrupts_enabled = true;
  std::deque<Keystroke> masked_keys;  // typed while interrupts were masked

  // A busy loop on 3DAh: the call number, value and time of the last read.
  uint64_t calls = 0;
  uint64_t status_call = 0;
  uint8_t status_value = 0;
  uint64_t status_us = 0;

  // Thread-safe inbox of TypeKey and PowerOff.
  std::mutex inbox_mutex;
  std::vector<Keystroke> inbox_keys;
  bool inbox_power_off = false;
  std::atomic<bool> inbox_pending{false};

 private:
  // Inline, as it runs before every pixel and almost always finds nothing due.
  void CatchUp() {
    const uint64_t now = Now();
    if (now > processed_us_ || inbox_pending.load(std::memory_order_acquire) || powered_off_ ||
        (!scheduled_keys_.empty() && scheduled_keys_.begin()->first <= now)) {
      Advance(now);
    }
  }
  // Applies what is due by now: keys from other threads, power-off, scheduled
  // keys, timer ticks and retraces.
  void Advance(uint64_t now);
  void DrainInbox();
  void Deliver(Keystroke key);

  uint64_t processed_us_ = 0;        // time up to which events are applied
  uint64_t next_retrace_frame_ = 1;  // frame 0 starts at power-on
  std::multimap<uint64_t, Keystroke> scheduled_keys_;
  uint64_t stop_us_ = 0;
  bool powered_off_ = false;

  friend class Pc;
};

}  // namespace machine
