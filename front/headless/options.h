// The command line of infoview-headless. Options configure the virtual PC and
// what is recorded of the run, never the viewer (which reads no arguments).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "front/headless/file_pattern.h"
#include "front/headless/key_script.h"
#include "machine/pc.h"

namespace headless {

// Without --max-time a run stops after 10 minutes of virtual time, so that a
// key script without Esc still ends.
inline constexpr uint32_t kDefaultMaxTimeMs = 10 * 60 * 1000;

struct Shot {
  uint32_t time_ms;
  std::string path;
};

struct ShotSeries {
  uint32_t every_ms;
  FilePattern pattern;
};

struct Options {
  machine::Config config;
  KeyScript keys;
  std::vector<Shot> shots;  // in time order
  std::optional<ShotSeries> series;
  std::string gif_path;     // empty: none
  std::string trace_path;   // empty: none
  std::string content_dir;  // the pack's folder; empty: the built-in pack
  uint32_t max_time_ms = kDefaultMaxTimeMs;
  bool max_time_given = false;
};

// The options to run with, or the exit code to end with at once: 0 after
// --help (printed to standard output), 64 after a bad option or key script
// (one line naming it on standard error).
std::variant<Options, int> ParseOptions(int argc, const char* const* argv);

}  // namespace headless
