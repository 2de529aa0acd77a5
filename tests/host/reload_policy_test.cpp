// The reload policy on a virtual clock: a pack's folder edited over time, each
// compile finding what the folder holds then, and what reaches the viewer.
#include "host/reload/reload_policy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace host {
namespace {

using Time = ReloadPolicy::Time;

// What a compile finds in the folder.
enum class Folder {
  kShown,             // the pack as it shows at the start (or only touched)
  kEdited,            // a page edited
  kShownBuiltInFont,  // font.txt gone; the built-in font, the same, stands in
  kBroken,            // a rule broken
  kOtherBroken,       // another rule broken
  kGone,              // the folder moved away
};

const char* Name(Folder folder) {
  switch (folder) {
    case Folder::kShown:
      return "shown";
    case Folder::kEdited:
      return "edited";
    case Folder::kShownBuiltInFont:
      return "shown-with-built-in-font";
    case Folder::kBroken:
      return "broken";
    case Folder::kOtherBroken:
      return "other-broken";
    case Folder::kGone:
      return "gone";
  }
  return "";
}

pack::Tables Tables(uint8_t page_byte) {
  pack::Tables tables;
  tables.page_store = {page_byte, 0, 0};
  tables.font = {1, 2, 3};
  return tables;
}

pack::LoadResult Compile(Folder folder) {
  pack::LoadResult result;
  result.status = pack::LoadStatus::kOk;
  const auto fail = [&](pack::LoadStatus status, const char* file) {
    result.status = status;
    result.problems.resize(1);
    result.problems[0].file = file;
    result.problems[0].message = "breaks a rule";
  };
  switch (folder) {
    case Folder::kShown:
      result.tables = Tables(1);
      break;
    case Folder::kEdited:
      result.tables = Tables(2);
      break;
    case Folder::kShownBuiltInFont:
      result.tables = Tables(1);
      result.built_in = {"font.txt"};
      break;
    case Folder::kBroken:
      fail(pack::LoadStatus::kBadPack, "pages/01.txt");
      break;
    case Folder::kOtherBroken:
      fail(pack::LoadStatus::kBadPack, "pages/02.txt");
      break;
    case Folder::kGone:
      fail(pack::LoadStatus::kNoFolder, ".");
      break;
  }
  return result;
}

// The watcher's loop on a virtual clock: each save changes the folder and is
// seen at once; whenever the policy's time comes the pack is compiled, taking
// no time. What reached the viewer, as "TIME ACTION FOLDER, ...", and the
// number of compiles.
struct Save {
  int at_ms;
  Folder folder;
};
struct Outcome {
  std::string told;
  int compiles = 0;
  bool idle_at_the_end = false;
};
Outcome Follow(const std::vector<Save>& saves) {
  ReloadPolicy policy(Tables(1), {});
  Outcome outcome;
  Folder folder = Folder::kShown;
  const auto pass_to = [&](Time until) {
    while (policy.due() && *policy.due() <= until) {
      const Time now = *policy.due();
      ++outcome.compiles;
      const ReloadAction action = policy.Compiled(now, Compile(folder));
      if (action == ReloadAction::kNone) continue;
      outcome.told += (outcome.told.empty() ? "" : ", ") + std::to_string(now.count()) +
                      (action == ReloadAction::kTell ? " tell " : " restart ") + Name(folder);
    }
  };
  for (const Save& save : saves) {
    pass_to(Time(save.at_ms));
    folder = save.folder;
    policy.Changed(Time(save.at_ms));
  }
  pass_to(Time(saves.back().at_ms + 10'000));
  outcome.idle_at_the_end = !policy.due().has_value();
  return outcome;
}

TEST(ReloadPolicy, CompilesOnceTheSavesAreOverAndTellsWhatChanged) {
  using enum Folder;
  struct Case {
    const char* what;
    std::vector<Save> saves;
    const char* told;
    int compiles;
  };
  const Case cases[] = {
      {"a burst of saves compiles once",
       {{0, kEdited}, {30, kEdited}, {60, kEdited}, {90, kEdited}},
       "190 restart edited",
       1},
      {"a bare touch, a saved README.txt, a backup or a comment restart nothing",
       {{0, kShown}, {500, kShown}},
       "",
       2},
      {"a failure is confirmed before it is told", {{0, kBroken}}, "400 tell broken", 2},
      {"a file caught half written never shows as a failure",
       {{0, kBroken}, {250, kEdited}},
       "350 restart edited",
       2},
      {"a save while a failure waits to be confirmed starts the quiet time again",
       {{0, kBroken}, {150, kBroken}},
       "550 tell broken",
       3},
      {"a failure on show is not told again, nor compiled twice",
       {{0, kBroken}, {1000, kBroken}},
       "400 tell broken",
       3},
      {"another failure is told",
       {{0, kBroken}, {1000, kOtherBroken}},
       "400 tell broken, 1400 tell other-broken",
       4},
      {"a mend back to the tables shown is told without a restart",
       {{0, kBroken}, {1000, kShown}},
       "400 tell broken, 1100 tell shown",
       3},
      {"a pack folder that goes away and comes back is followed",
       {{0, kGone}, {1000, kShown}, {2000, kEdited}},
       "400 tell gone, 1100 tell shown, 2100 restart edited",
       4},
      {"the tables of a restart count as shown",
       {{0, kEdited}, {1000, kEdited}, {2000, kShown}},
       "100 restart edited, 2100 restart shown",
       3},
      {"other built-in files standing in are told without a restart",
       {{0, kShownBuiltInFont}, {1000, kShown}},
       "100 tell shown-with-built-in-font, 1100 tell shown",
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome outcome = Follow(c.saves);
    EXPECT_EQ(outcome.told, c.told);
    EXPECT_EQ(outcome.compiles, c.compiles);
    EXPECT_TRUE(outcome.idle_at_the_end);
  }
}

}  // namespace
}  // namespace host
