// The pack's folders as a source of changes: see pack_events.h.
#include "front/sdl/pack_events.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace sdl {
namespace {

constexpr uint32_t kFolderEvents = IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB | IN_CREATE | IN_DELETE |
                                   IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF |
                                   IN_ONLYDIR;

// In the folder above the pack: the pack's name coming and going.
constexpr uint32_t kAboveEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ONLYDIR;

// The pack folder's path without a trailing "/" or "." left, so that its
// last component names it in the folder above.
std::filesystem::path Normal(const std::filesystem::path& folder) {
  std::filesystem::path path = std::filesystem::absolute(folder).lexically_normal();
  return path.has_filename() || !path.has_parent_path() ? path : path.parent_path();
}

std::string Reason(int error) {
  switch (error) {
    case ENOSPC:
      return "the limit of inotify watches is reached (fs.inotify.max_user_watches)";
    case ENOENT:
      return "it went away";
    default:
      return std::strerror(error);
  }
}

}  // namespace

std::unique_ptr<PackEvents> PackEvents::Open(const std::filesystem::path& folder,
                                             std::string& error) {
  const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd < 0) {
    error = "cannot watch the pack: " + Reason(errno);
    return nullptr;
  }
  std::unique_ptr<PackEvents> events(new PackEvents(Normal(folder), fd));
  if (const int failed = events->Watch(kPack); failed != 0) {
    error = "cannot watch " + folder.string() + ": " + Reason(failed);
    return nullptr;
  }
  events->WatchPages();
  events->Note(kAbove, events->Watch(kAbove));
  return events;
}

PackEvents::PackEvents(std::filesystem::path folder, int fd) : folder_(std::move(folder)), fd_(fd) {
  watches_.fill(-1);
}

PackEvents::~PackEvents() {
  close(fd_);
}

// A folder made again at the pack's path is another folder: the watches of
// the one that went are dropped.
void PackEvents::WatchPack() {
  Note(kPack, Watch(kPack));
  WatchPages();
}

void PackEvents::WatchPages() {
  Note(kPages, Watch(kPages));
}

std::filesystem::path PackEvents::Path(Role role) const {
  switch (role) {
    case kAbove:
      return folder_.parent_path();
    case kPack:
      return folder_;
    default:
      return folder_ / "pages";
  }
}

int PackEvents::Watch(Role role) {
  Unwatch(role);
  // Added to what the folder's watch already has, should another role share it.
  const uint32_t events = (role == kAbove ? kAboveEvents : kFolderEvents) | IN_MASK_ADD;
  watches_[role] = inotify_add_watch(fd_, Path(role).c_str(), events);
  return watches_[role] >= 0 ? 0 : errno;
}

void PackEvents::Unwatch(Role role) {
  const int watch = std::exchange(watches_[role], -1);
  if (watch >= 0 && std::ranges::find(watches_, watch) == watches_.end()) {
    inotify_rm_watch(fd_, watch);
  }
}

void PackEvents::Note(Role role, int error) {
  // No pack folder or pages/ there, or not a folder: the compile names it.
  if (role != kAbove && (error == ENOENT || error == ENOTDIR || error == ELOOP)) error = 0;
  if (error == errors_[role]) return;
  errors_[role] = error;
  const std::string path = Path(role).string();
  if (error == 0) {
    notices_.push_back("live reload watches " + path + " again");
  } else if (role == kAbove) {
    notices_.push_back("live reload cannot watch " + path + " (" + Reason(error) +
                       "): a pack folder made again there is not followed");
  } else {
    notices_.push_back("live reload cannot watch " + path + " (" + Reason(error) +
                       "): its saves are not followed until it can");
  }
}

bool PackEvents::Take() {
  bool any = false, changed = false;
  alignas(inotify_event) char buffer[4096];
  for (ssize_t length; (length = read(fd_, buffer, sizeof buffer)) > 0;) {
    any = true;
    for (ssize_t at = 0; at < length;) {
      const auto& event = *reinterpret_cast<const inotify_event*>(buffer + at);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
      if (event.mask & IN_Q_OVERFLOW) {
        // Events were lost: any folder may have been replaced.
        Note(kAbove, Watch(kAbove));
        WatchPack();
        changed = true;
        continue;
      }
      if (event.mask & IN_IGNORED) {
        // The folder went, or the watch was dropped: whatever shared it lost it.
        for (int role = 0; role < kRoles; ++role) {
          if (watches_[role] != event.wd) continue;
          watches_[role] = -1;
          if (role == kAbove) Note(kAbove, ENOENT);
        }
        continue;
      }
      const bool about_pack =
          event.wd == watches_[kAbove] && event.len > 0 && folder_.filename() == event.name;
      const bool in_pack = event.wd == watches_[kPack];
      const bool in_pages = event.wd == watches_[kPages];
      if (about_pack && (event.mask & (IN_CREATE | IN_MOVED_TO))) {
        WatchPack();
      } else if (about_pack) {
        // Gone from its path: what is left there is no longer the pack.
        Unwatch(kPages);
        Unwatch(kPack);
      } else if (in_pack && event.len > 0 && std::strcmp(event.name, "pages") == 0) {
        WatchPages();
      }
      changed = changed || about_pack || in_pack || in_pages;
    }
  }
  // A pack folder or pages/ that is missing may be there by now under another
  // name's doing (a link to it made, a folder it links to made again).
  if (any && watches_[kPack] < 0) {
    WatchPack();
    changed = changed || watches_[kPack] >= 0;
  } else if (any && watches_[kPages] < 0) {
    WatchPages();
    changed = changed || watches_[kPages] >= 0;
  }
  return changed;
}

std::vector<std::string> PackEvents::TakeNotices() {
  return std::exchange(notices_, {});
}

}  // namespace sdl
