// The pack watcher on a real folder: every way an editor saves is seen, a
// pack compiled after the saving is over; a failing pack reported only when
// it still fails a moment later, so that a half-written file never is.
#include "front/sdl/pack_watcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "tests/support/built_in_pack.h"
#include "tests/support/temp_dir.h"

namespace sdl {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// What the watcher reported, for the test thread to wait on.
class Reports {
 public:
  PackWatcher::OnLoad Callback() {
    return [this](pack::LoadResult result) {
      std::lock_guard lock(mutex_);
      results_.push_back(std::move(result));
      arrived_.notify_all();
    };
  }
  // The reports from the n-th on, once there are n + 1 of them or the
  // generous limit passed.
  std::vector<pack::LoadResult> WaitFor(size_t n) {
    std::unique_lock lock(mutex_);
    arrived_.wait_for(lock, 10s, [&] { return results_.size() > n; });
    return {results_.begin() + static_cast<std::ptrdiff_t>(std::min(n, results_.size())),
            results_.end()};
  }
  size_t count() {
    std::lock_guard lock(mutex_);
    return results_.size();
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<pack::LoadResult> results_;
};

void Write(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::trunc) << text;
}

std::string Read(const fs::path& file) {
  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

class Watched : public testing::Test {
 protected:
  void SetUp() override {
    testsupport::CopyBuiltInPack(pack_);
    std::string error;
    watcher_ = PackWatcher::Start(pack_, reports_.Callback(), error);
    ASSERT_NE(watcher_, nullptr) << error;
  }

  testsupport::TempDir dir_;
  const fs::path pack_ = dir_ / "pack";
  Reports reports_;
  std::unique_ptr<PackWatcher> watcher_;
};

TEST_F(Watched, EveryWayOfSavingIsSeen) {
  const fs::path page = pack_ / "pages/01.txt";
  const std::string original = Read(page);
  struct Save {
    const char* name;
    std::function<void(const std::string&)> save;
  };
  const Save saves[] = {
      {"written in place",
       [&](const std::string& text) {
         std::fstream file(page, std::ios::in | std::ios::out);
         file << text;
       }},
      {"truncated, then written", [&](const std::string& text) { Write(page, text); }},
      {"a temporary file renamed over it",
       [&](const std::string& text) {
         Write(pack_ / "pages/.01.txt.swp", text);
         fs::rename(pack_ / "pages/.01.txt.swp", page);
       }},
      {"removed, then made anew",
       [&](const std::string& text) {
         fs::remove(page);
         Write(page, text);
       }},
  };
  std::string edited = original;
  edited.replace(edited.find("ELCOME"), 6, "ELCOMX");
  for (const Save& save : saves) {
    SCOPED_TRACE(save.name);
    const size_t before = reports_.count();
    save.save(edited);
    const std::vector<pack::LoadResult> got = reports_.WaitFor(before);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].status, pack::LoadStatus::kOk);
    save.save(original);
    ASSERT_EQ(reports_.WaitFor(before + 1).size(), 1u);
  }

  // A file removed, then added again (the built-in font stands in between).
  const size_t before = reports_.count();
  fs::remove(pack_ / "font.txt");
  ASSERT_EQ(reports_.WaitFor(before).size(), 1u);
  fs::copy_file(INFOVIEW_CONTENT_DIR "/font.txt", pack_ / "font.txt");
  const std::vector<pack::LoadResult> got = reports_.WaitFor(before + 1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].status, pack::LoadStatus::kOk);
  EXPECT_TRUE(got[0].built_in.empty());
}

TEST_F(Watched, APagesFolderMadeAfterTheStartIsWatchedToo) {
  fs::rename(pack_ / "pages", dir_ / "pages-aside");
  ASSERT_EQ(reports_.WaitFor(0).at(0).status, pack::LoadStatus::kBadPack);
  fs::create_directory(pack_ / "pages");
  for (const auto& page : fs::directory_iterator(dir_ / "pages-aside")) {
    fs::copy_file(page.path(), pack_ / "pages" / page.path().filename());
  }
  const std::vector<pack::LoadResult> got = reports_.WaitFor(1);
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.back().status, pack::LoadStatus::kOk);
  // A save inside the new folder is seen.
  const size_t before = reports_.count();
  testsupport::EditFile(pack_ / "pages/02.txt", "Harbour Lights", "Harbour Light!");
  ASSERT_EQ(reports_.WaitFor(before).size(), 1u);
}

TEST_F(Watched, APackFolderMadeAgainIsWatchedAgain) {
  const fs::path aside = dir_ / "aside";
  const struct {
    const char* how;
    std::function<void()> take_away, bring_back;
  } ways[] = {
      {"moved away and back", [&] { fs::rename(pack_, aside); }, [&] { fs::rename(aside, pack_); }},
      {"deleted and copied again",
       [&] {
         fs::copy(pack_, aside, fs::copy_options::recursive);
         fs::remove_all(pack_);
       },
       [&] {
         fs::copy(aside, pack_, fs::copy_options::recursive);
         fs::remove_all(aside);
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    size_t before = reports_.count();
    way.take_away();
    std::vector<pack::LoadResult> got = reports_.WaitFor(before);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back().status, pack::LoadStatus::kNoFolder);
    before = reports_.count();
    way.bring_back();
    got = reports_.WaitFor(before);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back().status, pack::LoadStatus::kOk);
    // A save in the folder made again is seen.
    before = reports_.count();
    testsupport::EditFile(pack_ / "pages/02.txt", "Harbour Lights", "Harbour Light!");
    got = reports_.WaitFor(before);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back().status, pack::LoadStatus::kOk);
    testsupport::EditFile(pack_ / "pages/02.txt", "Harbour Light!", "Harbour Lights");
    reports_.WaitFor(reports_.count());
  }
}

TEST_F(Watched, AFailureIsReportedOnlyWhenItLasts) {
  const fs::path page = pack_ / "pages/01.txt";
  const std::string original = Read(page);
  // Half written, then finished after its compile failed but before the
  // failure was confirmed.
  Write(page, original.substr(0, original.size() / 2));
  std::this_thread::sleep_for(
      std::chrono::milliseconds(PackWatcher::kQuietMs + PackWatcher::kConfirmMs / 2));
  Write(page, original);
  std::vector<pack::LoadResult> got = reports_.WaitFor(0);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].status, pack::LoadStatus::kOk);

  // A lasting failure: reported once, with its problem.
  testsupport::EditFile(page, "W{8}ELCOME", "W{3}ELCOME");
  got = reports_.WaitFor(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].status, pack::LoadStatus::kBadPack);
  ASSERT_FALSE(got[0].problems.empty());
  EXPECT_EQ(got[0].problems[0].file, "pages/01.txt");
}

}  // namespace
}  // namespace sdl
