// A pack's folders as a source of changes, from the kernel's inotify.
//
// Editors save in many ways: in place, truncating first, or into a temporary
// file renamed over the old one; files come and go. So the folders are
// watched, never the files: the pack's, its pages/ (also once pages/ is made
// later or made again) and the folder above the pack, for the pack's own
// name, so that a pack folder deleted or moved away and made again (unpacked
// anew, say) is watched again. Any event in the pack's folders counts as a
// change; what it comes to is for the compile to say.
//
// Two of the three may be one folder (pages/ a link to the pack folder or to
// the folder above), and the kernel has one watch per folder: each watch
// counts what it is kept for and goes only when nothing needs it any more.
// A watch that cannot be made or kept is said, and said again once it is back.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace sdl {

class PackEvents {
 public:
  // Watches the pack in folder; nullptr, with the reason in error, when it
  // cannot.
  static std::unique_ptr<PackEvents> Open(const std::filesystem::path& folder, std::string& error);
  ~PackEvents();
  PackEvents(const PackEvents&) = delete;
  PackEvents& operator=(const PackEvents&) = delete;

  // Readable while events wait.
  int fd() const { return fd_; }

  // Reads every waiting event, keeping the watches in step with the folders;
  // true when any of them is a change in the pack.
  bool Take();

  // What became of the watches since the last call, one line each to say.
  std::vector<std::string> TakeNotices();

 private:
  // What a watch is kept for.
  enum Role { kAbove, kPack, kPages, kRoles };

  PackEvents(std::filesystem::path folder, int fd);
  // (Re)watches the pack folder and its pages/, or pages/ alone, at their paths.
  void WatchPack();
  void WatchPages();
  std::filesystem::path Path(Role role) const;
  // Watches the folder at role's path; 0, or why it cannot.
  int Watch(Role role);
  // Drops the watch for role, and the kernel's watch once no role needs it.
  void Unwatch(Role role);
  // Says what became of the watch for role, when that changed: error is 0
  // when the folder is watched or simply is not there.
  void Note(Role role, int error);

  const std::filesystem::path folder_;  // absolute, without a trailing "/" or "."
  const int fd_;
  std::array<int, kRoles> watches_;      // -1: none
  std::array<int, kRoles> errors_ = {};  // why the last watch could not be made
  std::vector<std::string> notices_;
};

}  // namespace sdl
