// The pack's folders as a source of changes, on real folders: every way an
// editor saves is a change, and the watches follow folders made again and
// links, or say that they cannot. The kernel queues an event while the file
// system call that makes it runs, so it is there to take once the call
// returns: nothing here waits.
#include "front/sdl/pack_events.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "tests/support/built_in_pack.h"
#include "tests/support/temp_dir.h"

namespace sdl {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::trunc) << text;
}

class Events : public testing::Test {
 protected:
  void SetUp() override {
    testsupport::CopyBuiltInPack(pack_);
    std::string error;
    events_ = PackEvents::Open(pack_, error);
    ASSERT_NE(events_, nullptr) << error;
  }

  // Whether a save in pages/ and one at the pack's top are each a change.
  void ExpectSavesSeen() {
    Write(pack_ / "pages/02.txt", "a save in pages/");
    EXPECT_TRUE(events_->Take()) << "in pages/";
    fs::last_write_time(pack_ / "font.txt", fs::file_time_type::clock::now());
    EXPECT_TRUE(events_->Take()) << "at the top";
  }

  testsupport::TempDir dir_;
  const fs::path above_ = dir_ / "above";
  const fs::path pack_ = above_ / "pack";
  std::unique_ptr<PackEvents> events_;
};

TEST_F(Events, EverySaveIsAChangeAndNothingElseIs) {
  const fs::path page = pack_ / "pages/01.txt";
  const std::pair<const char*, std::function<void()>> saves[] = {
      {"written in place", [&] { std::fstream(page, std::ios::in | std::ios::out) << "x"; }},
      {"truncated, then written", [&] { Write(page, "y"); }},
      {"a temporary file renamed over it",
       [&] {
         Write(pack_ / "pages/.01.txt.swp", "z");
         fs::rename(pack_ / "pages/.01.txt.swp", page);
       }},
      {"removed, then made anew",
       [&] {
         fs::remove(page);
         Write(page, "w");
       }},
      {"a bare touch", [&] { fs::last_write_time(page, fs::file_time_type::clock::now()); }},
      {"an editor's backup", [&] { Write(pack_ / "pages/01.txt~", "v"); }},
      {"README.txt at the top", [&] { Write(pack_ / "README.txt", "u"); }},
      {"font.txt removed", [&] { fs::remove(pack_ / "font.txt"); }},
  };
  for (const auto& [how, save] : saves) {
    save();
    EXPECT_TRUE(events_->Take()) << how;
  }
  Write(above_ / "beside.txt", "beside the pack");
  EXPECT_FALSE(events_->Take());
  EXPECT_FALSE(events_->Take()) << "nothing waits";
  EXPECT_TRUE(events_->TakeNotices().empty());
}

// Folders taken away and brought back in turn, on one pack: each dance must
// leave every watch in place for the next.
TEST_F(Events, FoldersMadeAgainAndLinksAreFollowed) {
  const fs::path aside = dir_ / "aside";
  const fs::path pages = pack_ / "pages";
  // pages/ put aside and a link to target made in its place.
  const auto link_pages_to = [&](const char* target) {
    return [&, target] {
      fs::rename(pages, aside);
      fs::create_directory_symlink(target, pages);
    };
  };
  const auto unlink_pages = [&] {
    fs::remove(pages);
    fs::rename(aside, pages);
  };
  const struct {
    const char* how;
    std::function<void()> take_away, bring_back;
  } dances[] = {
      {"pages/ a link to the pack folder", link_pages_to("."), unlink_pages},
      {"pages/ a link to the folder above", link_pages_to(".."), unlink_pages},
      {"pages/ moved away and made again", [&] { fs::rename(pages, aside); },
       [&] {
         fs::create_directory(pages);
         fs::copy(aside, pages);
         fs::remove_all(aside);
       }},
      {"pages/ a link to a folder in the pack", [&] { fs::rename(pages, pack_ / "real"); },
       [&] { fs::create_directory_symlink("real", pages); }},
      {"the pack moved away and back", [&] { fs::rename(pack_, aside); },
       [&] { fs::rename(aside, pack_); }},
      {"the pack deleted and copied again",
       [&] {
         fs::copy(pack_, aside, fs::copy_options::recursive);
         fs::remove_all(pack_);
       },
       [&] {
         fs::copy(aside, pack_, fs::copy_options::recursive);
         fs::remove_all(aside);
       }},
  };
  for (const auto& dance : dances) {
    SCOPED_TRACE(dance.how);
    dance.take_away();
    EXPECT_TRUE(events_->Take());
    dance.bring_back();
    EXPECT_TRUE(events_->Take());
    ExpectSavesSeen();
    EXPECT_TRUE(events_->TakeNotices().empty());
  }
}

TEST_F(Events, AWatchThatCannotBeKeptIsSaid) {
  // The folder above the pack goes, and with it the pack.
  fs::remove_all(above_);
  EXPECT_TRUE(events_->Take());
  const std::vector<std::string> notices = events_->TakeNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], "live reload cannot watch " + above_.string() +
                            " (it went away): a pack folder made again there is not followed");
}

}  // namespace
}  // namespace sdl
