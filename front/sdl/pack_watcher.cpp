// The pack's watcher: see pack_watcher.h.
#include "front/sdl/pack_watcher.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace sdl {
namespace {

constexpr uint32_t kFolderEvents = IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB | IN_CREATE | IN_DELETE |
                                   IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF |
                                   IN_ONLYDIR;

// In the folder above the pack: the pack's name coming and going.
constexpr uint32_t kParentEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ONLYDIR;

using SteadyClock = std::chrono::steady_clock;

// The pack folder's path without a trailing "/" or "." left, so that its
// last component names it in the folder above.
std::filesystem::path Normal(const std::filesystem::path& folder) {
  std::filesystem::path path = std::filesystem::absolute(folder).lexically_normal();
  return path.has_filename() || !path.has_parent_path() ? path : path.parent_path();
}

}  // namespace

std::unique_ptr<PackWatcher> PackWatcher::Start(const std::filesystem::path& folder, OnLoad on_load,
                                                std::string& error) {
  const int inotify_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  const int stop_fd = eventfd(0, EFD_CLOEXEC);
  if (inotify_fd < 0 || stop_fd < 0) {
    error = std::string("cannot watch the pack: ") + std::strerror(errno);
    if (inotify_fd >= 0) close(inotify_fd);
    if (stop_fd >= 0) close(stop_fd);
    return nullptr;
  }
  std::unique_ptr<PackWatcher> watcher(
      new PackWatcher(folder, std::move(on_load), inotify_fd, stop_fd));
  watcher->WatchPack();
  if (watcher->folder_watch_ < 0) {
    error = "cannot watch " + folder.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  // Without it the pack is still watched, only not once made again.
  const std::filesystem::path parent = Normal(folder).parent_path();
  watcher->parent_watch_ = inotify_add_watch(inotify_fd, parent.c_str(), kParentEvents);
  watcher->thread_ = std::thread([w = watcher.get()] { w->Run(); });
  return watcher;
}

PackWatcher::PackWatcher(std::filesystem::path folder, OnLoad on_load, int inotify_fd, int stop_fd)
    : folder_(std::move(folder)),
      folder_name_(Normal(folder_).filename().string()),
      on_load_(std::move(on_load)),
      inotify_fd_(inotify_fd),
      stop_fd_(stop_fd) {}

PackWatcher::~PackWatcher() {
  if (thread_.joinable()) {
    const uint64_t one = 1;
    if (write(stop_fd_, &one, sizeof one) != sizeof one) {
      // An eventfd takes a write unless its counter is full, which one write
      // never makes it.
    }
    thread_.join();
  }
  close(inotify_fd_);
  close(stop_fd_);
}

// A folder made again at the pack's path is another folder: the watches of
// the one that went are dropped.
void PackWatcher::WatchPack() {
  if (folder_watch_ >= 0) inotify_rm_watch(inotify_fd_, folder_watch_);
  folder_watch_ = inotify_add_watch(inotify_fd_, folder_.c_str(), kFolderEvents);
  WatchPages();
}

// Also after pages/ was made, or removed and made again; a pack without it
// simply has no pages (a problem the compile names).
void PackWatcher::WatchPages() {
  if (pages_watch_ >= 0) inotify_rm_watch(inotify_fd_, pages_watch_);
  pages_watch_ = inotify_add_watch(inotify_fd_, (folder_ / "pages").c_str(), kFolderEvents);
}

bool PackWatcher::IsAboutPack(const inotify_event& event) const {
  return event.wd == parent_watch_ && event.len > 0 && folder_name_ == event.name;
}

bool PackWatcher::TakeEvents() {
  bool changed = false;
  alignas(inotify_event) char buffer[4096];
  for (;;) {
    const ssize_t length = read(inotify_fd_, buffer, sizeof buffer);
    if (length <= 0) break;
    for (ssize_t at = 0; at < length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      if (event->mask & IN_IGNORED) {
        if (event->wd == pages_watch_) pages_watch_ = -1;
        if (event->wd == folder_watch_) folder_watch_ = -1;
        continue;
      }
      if (event->wd == parent_watch_) {
        if (!IsAboutPack(*event)) continue;
        if (event->mask & (IN_CREATE | IN_MOVED_TO)) WatchPack();
      } else if (event->wd == folder_watch_ && event->len > 0 &&
                 std::strcmp(event->name, "pages") == 0) {
        WatchPages();
      }
      changed = true;
    }
  }
  return changed;
}

void PackWatcher::Run() {
  enum class Step { kIdle, kSettling, kConfirming };
  Step step = Step::kIdle;
  SteadyClock::time_point due{};
  for (;;) {
    int timeout_ms = -1;
    if (step != Step::kIdle) {
      const auto left =
          std::chrono::ceil<std::chrono::milliseconds>(due - SteadyClock::now()).count();
      timeout_ms = left > 0 ? static_cast<int>(left) : 0;
    }
    pollfd fds[2] = {{inotify_fd_, POLLIN, 0}, {stop_fd_, POLLIN, 0}};
    const int ready = poll(fds, 2, timeout_ms);
    if (ready < 0 && errno != EINTR) return;
    if (fds[1].revents != 0) return;
    if ((fds[0].revents & POLLIN) != 0) {
      if (TakeEvents()) {
        step = Step::kSettling;
        due = SteadyClock::now() + std::chrono::milliseconds(kQuietMs);
      }
      continue;
    }
    if (step == Step::kIdle || SteadyClock::now() < due) continue;
    pack::LoadResult result = pack::LoadPack(folder_);
    if (result.status == pack::LoadStatus::kOk || step == Step::kConfirming) {
      on_load_(std::move(result));
      step = Step::kIdle;
    } else {
      step = Step::kConfirming;
      due = SteadyClock::now() + std::chrono::milliseconds(kConfirmMs);
    }
  }
}

}  // namespace sdl
