// The key log's replay: the keys in order with their spacing, pauses longer
// than any animation shortened, on the new PC's clock from then on.
#include "host/keys/key_log.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/keys/keys.h"

namespace host {
namespace {

constexpr uint64_t kRest = KeyLog::kRestUs;

std::vector<uint64_t> ReplayedTimes(KeyLog& log) {
  std::vector<uint64_t> times;
  for (const LoggedKey& logged : log.Replay()) times.push_back(logged.time_us);
  return times;
}

TEST(KeyLog, ReplayKeepsTheSpacingButShortensRests) {
  struct Case {
    const char* name;
    std::vector<uint64_t> typed, replayed;
  };
  const Case cases[] = {
      {"nothing typed", {}, {}},
      {"keys during the opening and a burst",
       {1'000, 2'000'000, 2'000'010},
       {1'000, 2'000'000, 2'000'010}},
      {"a long wait before the first key", {60'000'000, 60'500'000}, {kRest, kRest + 500'000}},
      {"a long rest between keys",
       {6'000'000, 3'600'000'000, 3'600'000'001},
       {kRest, 2 * kRest, 2 * kRest + 1}},
      {"a rest exactly as long as the limit", {kRest, 2 * kRest}, {kRest, 2 * kRest}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeyLog log;
    for (uint64_t time : c.typed) log.Add(time, {0x4D, 0xE0});
    EXPECT_EQ(ReplayedTimes(log), c.replayed);
    EXPECT_EQ(ReplayedTimes(log), c.replayed);  // a second replay changes nothing
  }
}

TEST(KeyLog, KeysTypedAfterAReplayFollowOnTheNewClock) {
  KeyLog log;
  log.Add(100'000'000, {0x4D, 0xE0});
  log.Replay();
  log.Add(kRest + 7'000'000, {0x01, 27});
  const std::vector<LoggedKey>& keys = log.Replay();
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[1].time_us, 2 * kRest);
  EXPECT_EQ(keys[1].key.ascii, 27);
}

TEST(KeyLog, PlacesAreReachedTheShorterWayRoundAtRest) {
  struct Case {
    int place;
    const char* key;  // typed `count` times, kRest apart
    size_t count;
  };
  const Case cases[] = {{1, "", 0},     {2, "Right", 1}, {7, "Right", 6},
                        {8, "Left", 5}, {12, "Left", 1}, {KeyLog::kCreditsPlace, "Esc", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    KeyLog log = KeyLog::ToPlace(c.place);
    ASSERT_EQ(log.keys().size(), c.count);
    for (size_t i = 0; i < c.count; ++i) {
      EXPECT_EQ(log.keys()[i].time_us, (i + 1) * kRest);
      EXPECT_EQ(log.keys()[i].key.scan, KeyByName(c.key)->scan);
    }
  }
}

}  // namespace
}  // namespace host
