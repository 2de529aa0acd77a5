/*
 * Turns Wake calls from any thread into SDL events: Wake only raises a flag, and the waker's own
 * thread posts one event per run of raised flags.
 */
#include "front/sdl/waker.h"

namespace sdl {

// event_type_ is declared before thread_, so it is set before Post reads it.
Waker::Waker() : event_type_(SDL_RegisterEvents(1)), thread_([this] { Post(); }) {}

Waker::~Waker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wanted_.notify_one();
  thread_.join();
}

void Waker::Wake() {
  {
    std::lock_guard lock(mutex_);
    pending_ = true;
  }
  wanted_.notify_one();
}

void Waker::Post() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wanted_.wait(lock, [this] { return pending_ || stopping_; });
    if (stopping_) return;
    pending_ = false;
    lock.unlock();
    SDL_Event event{};
    event.type = event_type_;
    SDL_PushEvent(&event);
    lock.lock();
  }
}

}  // namespace sdl
