// What recording costs: one minute of the viewer (the opening, ten page
// changes, Esc and the credits) run headless, without and with --gif, and the
// size of the GIF it makes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <variant>

#include "front/headless/options.h"
#include "front/headless/session.h"

namespace {

constexpr const char* kMinute =
    "wait:5000 Right wait:5000 Right wait:5000 Left wait:5000 Right wait:5000 Right "
    "wait:5000 Right wait:5000 Left wait:5000 Right wait:5000 Right wait:5000 Right "
    "wait:4000 Esc wait:4000 Space";

headless::Options MinuteSession(const std::string& gif_path) {
  std::vector<const char*> argv{"bench", "--keys", kMinute, "--max-time", "60000"};
  if (!gif_path.empty()) argv.insert(argv.end(), {"--gif", gif_path.c_str()});
  return std::get<headless::Options>(
      headless::ParseOptions(static_cast<int>(argv.size()), argv.data()));
}

void BM_MinuteSession(benchmark::State& state) {
  const bool record = state.range(0) != 0;
  const std::string gif_path =
      record ? (std::filesystem::temp_directory_path() / "infoview-bench.gif").string() : "";
  const headless::Options options = MinuteSession(gif_path);
  for (auto _ : state) benchmark::DoNotOptimize(headless::RunSession(options));
  if (record) {
    state.counters["gif_bytes"] = static_cast<double>(std::filesystem::file_size(gif_path));
    std::filesystem::remove(gif_path);
  }
  state.SetLabel(record ? "with --gif" : "without --gif");
}
BENCHMARK(BM_MinuteSession)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
