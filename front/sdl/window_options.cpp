/*
 * Builds infoview's command line with CLI11. The window's own options go beside the machine and
 * content options shared with infoview-headless. A footer with the host keys, live reload and exit
 * codes follows the options in the help. Parsing either fills WindowOptions or yields the exit
 * code to end with at once.
 */
#include "front/sdl/window_options.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

#include "host/cli/command_line.h"
#include "host/cli/exit_codes.h"
#include "host/cli/exit_codes_help.h"

namespace sdl {
namespace {

// Raw text printed before the exit codes; its closing blank line keeps them apart.
constexpr const char* kKeysAndLiveReload =
    R"(Keys: the PC's keyboard (Left/Right or K/M turn pages, Esc ends), except
  Alt+Enter            full screen on and off
  Print Screen         the picture on screen into infoview-YYYYMMDD-HHMMSS.png
    or Ctrl+F12          in the current folder (indexed PNG: palette indices
                         and the DAC, as infoview-headless --shot writes it)
  Scroll Lock          recording on and off: what the window shows into
    or Ctrl+F11          infoview-YYYYMMDD-HHMMSS.gif in the current folder
                         (as infoview-headless --gif writes it)

With a pack folder, a save of any of its files shows the edited pack at once,
where the keys typed so far lead; a pack that breaks a rule keeps the last
good one on screen and names its problems in the title and on standard error.

)";

std::string Footer() {
  std::vector<host::ExitCodeMeaning> codes = host::ViewerExitCodes();
  // The first entry of the viewer's list also covers a closed window, since a session ended by
  // closing returns kExitViewerDone.
  codes.front().meaning += ", or its window was closed (the PC switched off)";
  // The front's own codes follow the viewer's in the order listed.
  codes.insert(codes.end(),
               {{host::kExitUsage, "bad option"},
                {host::kExitBadPack, "a pack that breaks a rule (every problem named)"},
                {host::kExitNoPack, "a pack folder missing or unreadable"},
                {host::kExitNoDisplay, "no display (run infoview-headless instead)"},
                {host::kExitCannotWrite, "a --trace or --frame-log file could not be written"}});
  return kKeysAndLiveReload + host::ExitCodesHelp(codes);
}

}  // namespace

ParsedOptions ParseWindowOptions(int argc, const char* const* argv) {
  CLI::App app("infoview: the viewer on a virtual PC in a window, in real time.", "infoview");
  app.footer(Footer());
  WindowOptions options;
  // A scale left at 0 stays the default and means the largest that fits; the check below applies
  // only to a value given.
  app.add_option("--scale", options.scale,
                 "whole-number scale of the 640x480 picture (default: the largest that fits "
                 "the desktop)")
      ->type_name("N")
      ->check(CLI::Range(1, 16).description(""));
  app.add_flag("--fullscreen", options.fullscreen, "start in full screen");
  host::AddMachineOptions(app, options.config);
  host::AddContentOptions(app, options.content_dir);
  app.add_flag("--no-watch", options.no_watch,
               "show the pack as it was at start, without watching its folder for saves");
  app.add_option("--trace", options.trace_path, "the PC's trace, JSON lines")->type_name("FILE");
  app.add_option("--frame-log", options.frame_log_path,
                 "one line per frame presented: retrace number, its time and the time "
                 "presented, in microseconds, a line for each edited pack shown, and at the end "
                 "the number of frames dropped (for timing checks)")
      ->type_name("FILE");
  // A value here means parsing has ended the program, after --help or a bad option, so no options
  // are returned.
  if (std::optional<int> exit_code = host::ParseCommandLine(app, argc, argv)) {
    return {std::nullopt, *exit_code};
  }
  return {std::move(options), 0};
}

}  // namespace sdl
