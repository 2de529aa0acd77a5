#include "front/headless/options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <limits>

#include "front/headless/mode_list.h"

namespace headless {
namespace {

constexpr uint32_t kTicksPerDay = 0x1800B0;  // BIOS ticks from midnight to midnight

constexpr const char* kFooter =
    R"(Key script: tokens separated by spaces, run in order from power-on.
  wait:MS     moves the script's time on by MS milliseconds
  a key       typed at the script's time: Left Right Up Down Esc Enter Space Tab
              Backspace F1..F12 Ctrl-C Ctrl-Break, one printable character
              (K, m, 7), or \s for a space
  Example: --keys "wait:6000 Right wait:4000 Esc"

Exit codes: the viewer's 0 (Esc), 1 (too little memory), 2 (no VBE);
  3 stopped by --max-time; 64 bad option or key script; 73 an output file
  could not be written.)";

// "MS:TEXT" of --shot and --shot-every: milliseconds, then the rest.
bool SplitTimeAndText(const std::string& value, uint32_t& ms, std::string& text) {
  const size_t colon = value.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  const auto [at, ec] = std::from_chars(value.data(), value.data() + colon, ms);
  text = value.substr(colon + 1);
  return ec == std::errc() && at == value.data() + colon && !text.empty();
}

// The one-line form of a message that may span lines.
std::string OneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

struct RawOptions {
  std::string keys, modes, gif, trace, shot_every;
  std::vector<std::string> shots;
  bool no_vbe = false;
  uint32_t free_memory = machine::kDefaultFreeMemory;
  uint16_t granularity = 64;
  uint32_t seed = 0;
  uint32_t max_time = kDefaultMaxTimeMs;
};

// Checks and converts what CLI11 leaves as text; empty on success, else the
// one-line reason.
std::string Convert(const RawOptions& raw, const CLI::App& app, Options& options) {
  std::string error;
  std::optional<KeyScript> keys = ParseKeyScript(raw.keys, error);
  if (!keys) return "--keys: " + error;
  options.keys = std::move(*keys);

  if (app.count("--modes") > 0) {
    std::optional<std::vector<machine::VideoMode>> modes = ParseModeList(raw.modes, error);
    if (!modes) return "--modes: " + error;
    options.config.modes = std::move(*modes);
  }
  for (const std::string& value : raw.shots) {
    Shot shot;
    if (!SplitTimeAndText(value, shot.time_ms, shot.path)) {
      return "--shot: bad value \"" + value + "\", expected MS:FILE.png";
    }
    options.shots.push_back(std::move(shot));
  }
  std::stable_sort(options.shots.begin(), options.shots.end(),
                   [](const Shot& a, const Shot& b) { return a.time_ms < b.time_ms; });
  if (app.count("--shot-every") > 0) {
    uint32_t every_ms = 0;
    std::string text;
    if (!SplitTimeAndText(raw.shot_every, every_ms, text) || every_ms == 0) {
      return "--shot-every: bad value \"" + raw.shot_every +
             "\", expected MS:PATTERN with MS at least 1";
    }
    std::optional<FilePattern> pattern = FilePattern::Parse(text, error);
    if (!pattern) return "--shot-every: " + error;
    options.series = ShotSeries{every_ms, std::move(*pattern)};
  }
  options.config.vbe = !raw.no_vbe;
  options.config.free_memory = raw.free_memory;
  options.config.granularity_kb = raw.granularity;
  options.config.seed_ticks = raw.seed;
  options.gif_path = raw.gif;
  options.trace_path = raw.trace;
  options.max_time_ms = raw.max_time;
  options.max_time_given = app.count("--max-time") > 0;
  return "";
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
  CLI::App app{
      "infoview-headless: runs the viewer on a virtual PC on a virtual clock, "
      "with scripted keys, screenshots, a GIF recording and a trace."};
  app.name("infoview-headless");
  app.footer(kFooter);
  RawOptions raw;
  app.add_option("--keys", raw.keys, "key script (below)")->type_name("SCRIPT");
  app.add_option("--shot", raw.shots,
                 "the frame shown at the first vertical retrace at or after MS, as an indexed "
                 "PNG (repeatable)")
      ->type_name("MS:FILE.png");
  app.add_option("--shot-every", raw.shot_every,
                 "a shot every MS from 0 on, to files named by PATTERN with the shot's number "
                 "0, 1, 2, ... in a %d, %4d or %04d (e.g. shots/%04d.png)")
      ->type_name("MS:PATTERN");
  app.add_option("--gif", raw.gif, "every frame shown, as an animated GIF with true timing")
      ->type_name("FILE.gif");
  app.add_option("--trace", raw.trace, "the PC's trace, JSON lines")->type_name("FILE");
  app.add_option("--free-memory", raw.free_memory, "free memory of the PC in bytes")
      ->type_name("BYTES")
      ->capture_default_str();
  app.add_flag("--no-vbe", raw.no_vbe, "an adapter without the VESA BIOS Extension");
  app.add_option("--modes", raw.modes,
                 "the adapter's mode list, hex mode numbers (e.g. "
                 "0100:640x400x8,0101:640x480x8); default: a typical SVGA card's")
      ->type_name("LIST");
  app.add_option("--granularity", raw.granularity,
                 "window granularity in KB: 1, 2, 4, 8, 16, 32 or 64")
      ->check(CLI::IsMember({1, 2, 4, 8, 16, 32, 64}).description(""))
      ->type_name("KB")
      ->capture_default_str();
  app.add_option("--seed", raw.seed,
                 "time of day at power-on, in BIOS ticks since midnight (0 to 1573039)")
      ->check(CLI::Range(uint32_t{0}, kTicksPerDay - 1).description(""))
      ->type_name("N")
      ->capture_default_str();
  app.add_option("--max-time", raw.max_time,
                 "stop at this virtual time if the viewer has not exited (exit code 3)")
      ->check(CLI::Range(uint32_t{1}, std::numeric_limits<uint32_t>::max()).description(""))
      ->type_name("MS")
      ->capture_default_str();

  ParsedCommandLine parsed{ParsedCommandLine::Outcome::kRun, {}, {}};
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return {ParsedCommandLine::Outcome::kHelp, {}, app.help()};
  } catch (const CLI::ParseError& e) {
    return {ParsedCommandLine::Outcome::kBad, {}, OneLine(e.what())};
  }
  std::string error = Convert(raw, app, parsed.options);
  if (!error.empty()) return {ParsedCommandLine::Outcome::kBad, {}, error};
  return parsed;
}

}  // namespace headless
