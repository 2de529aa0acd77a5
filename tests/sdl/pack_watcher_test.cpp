// The pack watcher's thread on a real folder: the policy's word on each
// compile reaches the window with the compile (its timing is tested on a
// virtual clock with the policy itself).
#include "front/sdl/pack_watcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "tests/support/built_in_pack.h"
#include "tests/support/temp_dir.h"

namespace sdl {
namespace {

using namespace std::chrono_literals;

// The watcher is started with a policy made from the pack's first load. Each report arrives on the
// watcher's thread, where the callback appends it under the mutex and wakes the test.
TEST(PackWatcher, ReportsEachCompileThePolicyTellsOf) {
  testsupport::TempDir dir;
  const std::filesystem::path pack = dir / "pack";
  testsupport::CopyBuiltInPack(pack);
  // The tables from this load are moved into the policy below, so the policy's starting point is
  // the pack as copied.
  pack::LoadResult start = pack::LoadPack(pack);
  ASSERT_EQ(start.status, pack::LoadStatus::kOk);

  std::mutex mutex;
  std::condition_variable arrived;
  std::vector<std::pair<pack::LoadResult, host::ReloadAction>> reports;
  std::string error;
  const std::unique_ptr<PackWatcher> watcher = PackWatcher::Start(
      pack, host::ReloadPolicy(std::move(start.tables), start.built_in),
      [&](pack::LoadResult result, host::ReloadAction action) {
        std::lock_guard lock(mutex);
        reports.emplace_back(std::move(result), action);
        arrived.notify_all();
      },
      [](const std::string& line) { ADD_FAILURE() << line; }, error);
  ASSERT_NE(watcher, nullptr) << error;
  // The predicate is checked under the lock before any wait, so a report that came in earlier
  // still counts. A false result means fewer than count reports arrived within ten seconds.
  const auto wait_for = [&](size_t count) {
    std::unique_lock lock(mutex);
    return arrived.wait_for(lock, 10s, [&] { return reports.size() >= count; });
  };

  // A text change that still loads: the report carries an ok result, and the policy answers
  // kRestart.
  testsupport::EditFile(pack / "pages/02.txt", "Harbour Lights", "Harbour Light!");
  ASSERT_TRUE(wait_for(1));
  EXPECT_EQ(reports[0].second, host::ReloadAction::kRestart);
  EXPECT_EQ(reports[0].first.status, pack::LoadStatus::kOk);

  // W{8} to W{3} breaks pages/01.txt. The report still comes, as kTell with a kBadPack result
  // whose first problem names that file.
  testsupport::EditFile(pack / "pages/01.txt", "W{8}", "W{3}");
  ASSERT_TRUE(wait_for(2));
  EXPECT_EQ(reports[1].second, host::ReloadAction::kTell);
  EXPECT_EQ(reports[1].first.status, pack::LoadStatus::kBadPack);
  ASSERT_FALSE(reports[1].first.problems.empty());
  EXPECT_EQ(reports[1].first.problems[0].file, "pages/01.txt");
}

}  // namespace
}  // namespace sdl
