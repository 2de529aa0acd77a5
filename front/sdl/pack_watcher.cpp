// The pack's watcher: see pack_watcher.h.
#include "front/sdl/pack_watcher.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace sdl {
namespace {

// Steady-clock time since its epoch, in the policy's own Time unit, so that due times and Now()
// compare directly.
host::ReloadPolicy::Time Now() {
  return std::chrono::duration_cast<host::ReloadPolicy::Time>(
      std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace

std::unique_ptr<PackWatcher> PackWatcher::Start(const std::filesystem::path& folder,
                                                host::ReloadPolicy policy, OnLoad on_load,
                                                OnNotice on_notice, std::string& error) {
  std::unique_ptr<PackEvents> events = PackEvents::Open(folder, error);
  if (events == nullptr) return nullptr;
  const int stop_fd = eventfd(0, EFD_CLOEXEC);
  if (stop_fd < 0) {
    error = std::string("cannot watch the pack: ") + std::strerror(errno);
    return nullptr;
  }
  std::unique_ptr<PackWatcher> watcher(new PackWatcher(folder, std::move(policy),
                                                       std::move(on_load), std::move(on_notice),
                                                       std::move(events), stop_fd));
  // The thread holds a raw pointer; the destructor joins it before any member goes, so the pointer
  // outlives every use.
  watcher->thread_ = std::thread([w = watcher.get()] { w->Run(); });
  return watcher;
}

PackWatcher::PackWatcher(std::filesystem::path folder, host::ReloadPolicy policy, OnLoad on_load,
                         OnNotice on_notice, std::unique_ptr<PackEvents> events, int stop_fd)
    : folder_(std::move(folder)),
      policy_(std::move(policy)),
      on_load_(std::move(on_load)),
      on_notice_(std::move(on_notice)),
      events_(std::move(events)),
      stop_fd_(stop_fd) {}

// A write to the eventfd makes it readable and wakes the poll in Run, which then returns; stop_fd_
// is closed only after the join.
PackWatcher::~PackWatcher() {
  if (thread_.joinable()) {
    const uint64_t one = 1;
    if (write(stop_fd_, &one, sizeof one) != sizeof one) {
      // An eventfd takes a write unless its counter is full, which one write
      // never makes it.
    }
    thread_.join();
  }
  close(stop_fd_);
}

void PackWatcher::SayNotices() {
  for (const std::string& line : events_->TakeNotices()) on_notice_(line);
}

void PackWatcher::Run() {
  for (;;) {
    SayNotices();
    // -1 waits for an event with no deadline; a due time gives the wait left, clamped at zero when
    // it has already passed.
    int timeout_ms = -1;
    if (const auto due = policy_.due())
      timeout_ms = static_cast<int>(std::max(*due - Now(), host::ReloadPolicy::Time{}).count());
    pollfd fds[2] = {{events_->fd(), POLLIN, 0}, {stop_fd_, POLLIN, 0}};
    const int ready = poll(fds, 2, timeout_ms);
    if (ready < 0 && errno != EINTR) {
      on_notice_(std::string("live reload stops: ") + std::strerror(errno));
      return;
    }
    // Checked before the pack's events, so a stop wins even while changes are waiting.
    if (fds[1].revents != 0) return;
    if ((fds[0].revents & POLLIN) != 0) {
      if (events_->Take()) policy_.Changed(Now());
      // Looping re-reads due, since Changed may have moved it.
      continue;
    }
    const auto due = policy_.due();
    // An EINTR wake, or a wake with nothing due yet, loops without compiling.
    if (!due || Now() < *due) continue;
    // The compile runs here, on the watcher's thread; the policy decides whether its result is
    // handed on.
    pack::LoadResult result = pack::LoadPack(folder_);
    const host::ReloadAction action = policy_.Compiled(Now(), result);
    if (action != host::ReloadAction::kNone) on_load_(std::move(result), action);
  }
}

}  // namespace sdl
