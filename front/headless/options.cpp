/*
 * Builds infoview-headless's command line with CLI11. The recording options are added here: key
 * script, shots, shot series, GIF, trace, seed and time limit. Shared host helpers add the machine
 * and content options. Each option's callback parses its value straight into Options, and a bad
 * value throws a ValidationError. ParseOptions returns the filled Options, or the exit code to end
 * with when the command-line helper reports one. Footer builds the help's closing text, wrapping
 * the key names to 79 columns.
 */
#include "front/headless/options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

#include "host/cli/command_line.h"
#include "host/cli/exit_codes.h"
#include "host/cli/exit_codes_help.h"
#include "host/keys/keys.h"

namespace headless {
namespace {

// 0x1800B0 is 1573040, so --seed's range of 0 to one less matches the 1573039 in its help.
constexpr uint32_t kTicksPerDay = 0x1800B0;  // BIOS ticks from midnight to midnight

// The help's closing text: the key script, with the key names drawn from the
// shared table, and the exit codes.
std::string Footer() {
  constexpr size_t kWidth = 79;
  const std::string indent(16, ' ');
  std::string keys;
  for (const std::string& group : host::KeyNameGroups()) {
    std::string line = indent;
    for (size_t at = 0; at < group.size();) {
      // The last word has no following space; find gives npos, and min turns that into the group's
      // end.
      const size_t end = std::min(group.find(' ', at), group.size());
      const std::string_view word = std::string_view(group).substr(at, end - at);
      // A word that would pass column 79 starts a new line unless the line holds no word yet, so a
      // word is never left off.
      if (line.size() > indent.size() && line.size() + 1 + word.size() > kWidth) {
        keys += line + '\n';
        line = indent + "  ";
      } else if (line.size() > indent.size() && !line.ends_with("  ")) {
        line += ' ';
      }
      line += word;
      at = end + 1;
    }
    keys += line + '\n';
  }
  // The viewer's own exit codes come first, then headless's own are added after them.
  std::vector<host::ExitCodeMeaning> codes = host::ViewerExitCodes();
  codes.insert(codes.end(),
               {{host::kExitStopped, "stopped by --max-time"},
                {host::kExitUsage, "bad option or key script"},
                {host::kExitBadPack, "a pack that breaks a rule (every problem named)"},
                {host::kExitNoPack, "a pack folder missing or unreadable"},
                {host::kExitCannotWrite, "an output file could not be written"}});
  return "Key script: tokens separated by spaces, run in order from power-on.\n"
         "  wait:MS     moves the script's time on by MS milliseconds\n"
         "  a key       typed at the script's time: one printable character (K, m, 7),\n"
         "              \\s for a space, or a key by name:\n" +
         keys + "  Example: --keys \"wait:6000 Right wait:4000 Esc\"\n\n" +
         "With --shot alone (no --keys, --shot-every, --gif, --trace or --max-time), the run ends\n"
         "after its last shot, with exit code 0.\n\n" +
         host::ExitCodesHelp(codes);
}

// "MS:TEXT" of --shot and --shot-every: milliseconds, then the rest.
bool SplitTimeAndText(const std::string& value, uint32_t& ms, std::string& text) {
  const size_t colon = value.find(':');
  // A colon at the start means no milliseconds, which is refused like a missing colon.
  if (colon == std::string::npos || colon == 0) return false;
  // Only the digits before the first colon are read, so "1500:a:b.png" gives 1500 and "a:b.png".
  const auto [at, ec] = std::from_chars(value.data(), value.data() + colon, ms);
  text = value.substr(colon + 1);
  // A value too large for 32 bits fails through ec, and an empty text after the colon is refused.
  return ec == std::errc() && at == value.data() + colon && !text.empty();
}

void AddRecordingOptions(CLI::App& app, Options& options) {
  app.add_option_function<std::string>(
         "--keys",
         [&options](const std::string& text) {
           std::string error;
           std::optional<KeyScript> keys = ParseKeyScript(text, error);
           if (!keys) throw CLI::ValidationError("--keys", error);
           options.keys = std::move(*keys);
         },
         "key script (below)")
      ->type_name("SCRIPT");
  app.add_option_function<std::vector<std::string>>(
         "--shot",
         [&options](const std::vector<std::string>& values) {
           for (const std::string& value : values) {
             Shot shot;
             if (!SplitTimeAndText(value, shot.time_ms, shot.path)) {
               throw CLI::ValidationError("--shot",
                                          "bad value \"" + value + "\", expected MS:FILE.png");
             }
             options.shots.push_back(std::move(shot));
           }
           // A stable sort keeps the command-line order for shots at the same time.
           std::stable_sort(options.shots.begin(), options.shots.end(),
                            [](const Shot& a, const Shot& b) { return a.time_ms < b.time_ms; });
         },
         "the frame shown at the first vertical retrace at or after MS, as an indexed PNG "
         "(repeatable)")
      ->type_name("MS:FILE.png")
      ->allow_extra_args(false);  // one value each, so that a pack folder may follow
  app.add_option_function<std::string>(
         "--shot-every",
         [&options](const std::string& value) {
           uint32_t every_ms = 0;
           std::string text, error;
           // An interval of 0 is refused along with a value that does not split.
           if (!SplitTimeAndText(value, every_ms, text) || every_ms == 0) {
             throw CLI::ValidationError(
                 "--shot-every",
                 "bad value \"" + value + "\", expected MS:PATTERN with MS at least 1");
           }
           std::optional<FilePattern> pattern = FilePattern::Parse(text, error);
           if (!pattern) throw CLI::ValidationError("--shot-every", error);
           options.series = ShotSeries{every_ms, std::move(*pattern)};
         },
         "a shot every MS from 0 on, to files named by PATTERN with the shot's number "
         "0, 1, 2, ... in a %d, %4d or %04d (e.g. shots/%04d.png)")
      ->type_name("MS:PATTERN");
  app.add_option("--gif", options.gif_path,
                 "every frame shown, as an animated GIF with true timing")
      ->type_name("FILE.gif");
  app.add_option("--trace", options.trace_path, "the PC's trace, JSON lines")->type_name("FILE");
  app.add_option("--seed", options.config.seed_ticks,
                 "time of day at power-on, in BIOS ticks since midnight (0 to 1573039, default 0)")
      ->check(CLI::Range(uint32_t{0}, kTicksPerDay - 1).description(""))
      ->type_name("N");
  app.add_option("--max-time", options.max_time_ms,
                 "stop at this virtual time if the viewer has not exited (exit code " +
                     std::to_string(host::kExitStopped) + "; default 600000, ten minutes)")
      ->check(CLI::Range(uint32_t{1}, std::numeric_limits<uint32_t>::max()).description(""))
      ->type_name("MS");
}

}  // namespace

std::variant<Options, int> ParseOptions(int argc, const char* const* argv) {
  CLI::App app{
      "infoview-headless: runs the viewer on a virtual PC on a virtual clock, "
      "with scripted keys, screenshots, a GIF recording and a trace.",
      "infoview-headless"};
  app.footer(Footer());
  Options options;
  AddRecordingOptions(app, options);
  host::AddMachineOptions(app, options.config);
  host::AddContentOptions(app, options.content_dir);
  // A value means the run ends now with that code, such as after help or a bad option.
  if (const std::optional<int> exit_code = host::ParseCommandLine(app, argc, argv)) {
    return *exit_code;
  }
  // This records whether --max-time was given, which the footer says is one of the things that
  // keep a --shot run going after its last shot.
  options.max_time_given = app.count("--max-time") > 0;
  return options;
}

}  // namespace headless
