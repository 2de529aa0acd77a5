// Follows a pack while the window shows it: compiles it again as the reload
// policy says, on a thread of its own so that the frame loop never waits for
// it. The changes come from the pack's folders (PackEvents); the policy keeps
// the time. Idle, the thread sleeps in poll() and costs nothing.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "front/sdl/pack_events.h"
#include "host/reload/reload_policy.h"
#include "pack/load_pack.h"

namespace sdl {

class PackWatcher {
 public:
  // Called on the watcher's thread with each compile the policy tells of.
  using OnLoad = std::function<void(pack::LoadResult, host::ReloadAction)>;
  // Called on the watcher's thread with a line to say about the watching.
  using OnNotice = std::function<void(const std::string&)>;

  // Follows the pack in folder, shown as policy knows it; nullptr, with the
  // reason in error, when it cannot be watched.
  static std::unique_ptr<PackWatcher> Start(const std::filesystem::path& folder,
                                            host::ReloadPolicy policy, OnLoad on_load,
                                            OnNotice on_notice, std::string& error);
  ~PackWatcher();
  PackWatcher(const PackWatcher&) = delete;
  PackWatcher& operator=(const PackWatcher&) = delete;

 private:
  PackWatcher(std::filesystem::path folder, host::ReloadPolicy policy, OnLoad on_load,
              OnNotice on_notice, std::unique_ptr<PackEvents> events, int stop_fd);
  void Run();
  void SayNotices();

  const std::filesystem::path folder_;
  host::ReloadPolicy policy_;
  const OnLoad on_load_;
  const OnNotice on_notice_;
  const std::unique_ptr<PackEvents> events_;
  const int stop_fd_;
  std::thread thread_;
};

}  // namespace sdl
