// Wakes the window thread out of SDL_WaitEvent for the viewer's thread.
//
// Posting an SDL event takes Xlib's lock, which the window thread may hold for
// as long as the X server takes to answer (tens of milliseconds on a busy
// one). The viewer's thread must never wait like that in the middle of a
// delay, so it only raises a flag here; a thread of the waker's own posts the
// event, one for any number of wakes in between.
#pragma once

#include <SDL.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace sdl {

class Waker {
 public:
  Waker();
  ~Waker();
  Waker(const Waker&) = delete;
  Waker& operator=(const Waker&) = delete;

  // Any thread; returns at once.
  void Wake();
  // The type of the events it posts.
  Uint32 event_type() const { return event_type_; }

 private:
  void Post();

  const Uint32 event_type_;
  std::mutex mutex_;
  std::condition_variable wanted_;
  bool pending_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace sdl
