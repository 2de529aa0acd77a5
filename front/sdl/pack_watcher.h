// Watches a pack while the window shows it, and compiles it again once a save
// is over, on a thread of its own so that the frame loop never waits for it.
//
// Editors save in many ways: in place, truncating first, or into a temporary
// file renamed over the old one; files come and go. So the folders are
// watched (the pack's and its pages/, also when pages/ appears later), never
// the files, and any change in them counts. The folder above the pack is
// watched for the pack's own name, so that a pack folder deleted or moved
// away and made again (unpacked anew, say) is watched again. The pack is compiled once nothing
// has changed for a short quiet moment. A pack that compiles is reported at
// once; one that fails is compiled again a moment later and reported only if
// it still fails and nothing changed meanwhile, so that a file caught half
// written never shows as an error. Idle, the thread sleeps in poll() and costs
// nothing.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

struct inotify_event;

#include "pack/load_pack.h"

namespace sdl {

class PackWatcher {
 public:
  // Quiet time after the last change before compiling.
  static constexpr int kQuietMs = 100;
  // Time a failed compile waits, quiet, before it is compiled again and reported.
  static constexpr int kConfirmMs = 300;

  // Called on the watcher's thread with each compile to report.
  using OnLoad = std::function<void(pack::LoadResult)>;

  // Watches folder; nullptr, with the reason in error, when it cannot.
  static std::unique_ptr<PackWatcher> Start(const std::filesystem::path& folder, OnLoad on_load,
                                            std::string& error);
  ~PackWatcher();
  PackWatcher(const PackWatcher&) = delete;
  PackWatcher& operator=(const PackWatcher&) = delete;

 private:
  PackWatcher(std::filesystem::path folder, OnLoad on_load, int inotify_fd, int stop_fd);
  void Run();
  // Reads every waiting event; true when any of them is a change.
  bool TakeEvents();
  // (Re)watches the pack folder and its pages/ at their paths.
  void WatchPack();
  void WatchPages();
  // Whether an event in the folder above the pack is about the pack.
  bool IsAboutPack(const inotify_event& event) const;

  const std::filesystem::path folder_;
  const std::string folder_name_;  // its last component
  const OnLoad on_load_;
  const int inotify_fd_;
  const int stop_fd_;
  int parent_watch_ = -1;
  int folder_watch_ = -1;
  int pages_watch_ = -1;
  std::thread thread_;
};

}  // namespace sdl
