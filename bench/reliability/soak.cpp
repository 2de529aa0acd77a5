// The soak: page change after page change on the virtual clock, every turn of
// the main loop checked (tests/reliability/session_checker.h), while the
// allocations, the free memory and this process's resident memory are
// sampled. They must stay flat.
//
//   soak [PAGE_CHANGES] [--ignore-resident]
//
// PAGE_CHANGES is 10000 when not given. --ignore-resident leaves the resident
// memory unchecked, for runs under valgrind, whose own memory counts in it.
//
// Exit status 0 when every check held and the memory stayed flat, 1 when not,
// 64 for a bad argument.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "host/keys/keys.h"
#include "host/run/run_viewer.h"
#include "machine/clock.h"
#include "tests/reliability/session_checker.h"

namespace {

constexpr int kDefaultPageChanges = 10000;
constexpr int kSamples = 10;
// Resident memory may move by a few pages after the first samples (the C
// library's own buffers); growth with the page changes would not stop there.
constexpr long kResidentSlackKb = 64;
constexpr uint64_t kCreditsKeyAfterUs = 3000000;

struct Sample {
  int page_changes;
  uint32_t allocations;
  uint32_t free_memory;
  long resident_kb;
};

long ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Left or Right, in an order that mixes both directions and the wraps.
machine::Keystroke NextDirection(uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return *host::KeyByName(state % 3 == 0 ? "Left" : "Right");
}

bool Flat(const std::vector<Sample>& samples, bool check_resident) {
  const Sample& first = samples.front();
  const Sample& settled = samples[samples.size() > 2 ? 1 : 0];
  for (const Sample& s : samples) {
    if (s.allocations != first.allocations || s.free_memory != first.free_memory) return false;
    if (check_resident && s.resident_kb > settled.resident_kb + kResidentSlackKb) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int page_changes = kDefaultPageChanges;
  bool check_resident = true;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--ignore-resident") {
      check_resident = false;
    } else if ((page_changes = std::atoi(arg.c_str())) <= 0) {
      std::fprintf(stderr, "soak: '%s' is not a number of page changes above 0\n", argv[i]);
      return 64;
    }
  }
  const int every = std::max(1, page_changes / kSamples);

  machine::VirtualClock clock;
  machine::Pc pc(machine::Config{}, clock);
  reliability::SessionChecker checker(pc);
  std::vector<Sample> samples;
  uint32_t random_state = 2463534242u;
  int typed = 0;
  // A key at every turn: each turn acts on the one typed in the turn before.
  checker.OnTurn([&](uint64_t now_us) {
    const int done = checker.page_changes();
    if (done % every == 0 && (samples.empty() || samples.back().page_changes != done))
      samples.push_back({done, pc.stats().allocations, pc.FreeMemory(), ResidentKb()});
    if (typed < page_changes) {
      checker.Type(now_us, NextDirection(random_state));
      ++typed;
    } else if (typed == page_changes && done == page_changes) {
      checker.Type(now_us, *host::KeyByName("Esc"));
      checker.Type(now_us + kCreditsKeyAfterUs, *host::KeyByName("Space"));
      ++typed;
    }
  });
  host::RunResult result;
  {
    reliability::WatchWaits watch(checker);
    result = host::RunViewer(pc);
  }
  checker.Finish(result);

  std::printf("page changes  allocations  free bytes  resident KB\n");
  for (const Sample& s : samples)
    std::printf("%12d  %11u  %10u  %11ld\n", s.page_changes, s.allocations, s.free_memory,
                s.resident_kb);
  std::printf("%d page changes in %.1f virtual hours\n", checker.page_changes(),
              static_cast<double>(result.end_us) / 3.6e9);
  if (!checker.failure().empty()) {
    std::printf("FAILED: %s\n", checker.failure().c_str());
    return 1;
  }
  if (checker.page_changes() != page_changes || samples.empty() || !Flat(samples, check_resident)) {
    std::printf("FAILED: the memory did not stay flat\n");
    return 1;
  }
  std::printf("every turn checked; allocations, free memory and resident memory flat\n");
  return 0;
}
