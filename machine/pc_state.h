// The virtual PC's blocks and its timeline (private to machine/).
//
// Every platform call starts with Enter(): events whose time has come (typed
// keys, timer ticks, retrace starts) are applied first, then the stop checks.
// Waits go through WaitUntil(), which steps from event to event so that every
// key, tick and retrace happens at its own time.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "machine/adapter.h"
#include "machine/address_space.h"
#include "machine/bios_timer.h"
#include "machine/inbox.h"
#include "machine/interrupts.h"
#include "machine/keyboard.h"
#include "machine/memory.h"
#include "machine/pc.h"
#include "machine/random.h"
#include "machine/text_screen.h"
#include "machine/trace.h"

namespace machine {

struct Pc::State {
  // Power-on (control.cpp): every block starts from its own reset state.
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
  // Platform calls made so far, this one included.
  uint64_t Calls() const { return calls_; }

  // The hardware and the BIOS and DOS services.
  Config config;
  Clock& clock;
  AddressSpace address_space;  // real-mode memory: BIOS data area, text buffer, video ROM
  Adapter adapter;
  TextScreen text;
  KeyboardBuffer keyboard;
  DosConsoleInput dos_input;
  InterruptFlag interrupts;
  BiosTimer timer;
  Memory memory;  // DOS allocation
  Random random;
  Trace trace;

  // The bus's busy-loop detector (bus.cpp): the last read of input status 1.
  // A read that repeats it at once waits for the retrace's next edge.
  struct StatusReads {
    uint64_t call = 0;  // Calls() at the read; 0 before the first
    uint8_t value = 0;
    uint64_t time_us = 0;
  } status_reads;

  // What fronts and tests watch and count.
  std::vector<Observer*> observers;
  Stats stats;

  // Keys typed and power-off from other threads.
  Inbox inbox;

 private:
  // Inline, as it runs before every pixel and almost always finds nothing due.
  void CatchUp() {
    const uint64_t now = Now();
    if (now > processed_us_ || inbox.Pending() || powered_off_ ||
        (!scheduled_keys_.empty() && scheduled_keys_.begin()->first <= now)) {
      Advance(now);
    }
  }
  // Applies what is due by now: keys from other threads, power-off, scheduled
  // keys, timer ticks and retraces.
  void Advance(uint64_t now);
  void DrainInbox();
  void Deliver(Keystroke key);

  // The timeline (timeline.cpp).
  uint64_t calls_ = 0;
  uint64_t processed_us_ = 0;        // time up to which events are applied
  uint64_t next_retrace_frame_ = 1;  // frame 0 starts at power-on
  std::multimap<uint64_t, Keystroke> scheduled_keys_;
  uint64_t stop_us_ = 0;
  bool powered_off_ = false;

  friend class Pc;
};

}  // namespace machine
