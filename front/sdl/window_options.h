// The command line of infoview: the window's options, the machine options
// shared with infoview-headless, and the help text with the host keys.
#pragma once

#include <optional>
#include <string>

#include "machine/pc.h"

namespace sdl {

struct WindowOptions {
  machine::Config config;
  int scale = 0;  // 0: the largest that fits the desktop
  bool fullscreen = false;
  std::string trace_path;      // the PC's trace, JSON lines; empty: none
  std::string frame_log_path;  // one line per presented frame; empty: none
  std::string content_dir;     // the pack's folder; empty: the built-in pack
  bool no_watch = false;       // a pack folder is not watched for saves
};

// The options, or the exit code to end with at once (after --help, or a bad
// option with its one-line message on standard error).
struct ParsedOptions {
  std::optional<WindowOptions> options;
  int exit_code = 0;
};
ParsedOptions ParseWindowOptions(int argc, const char* const* argv);

}  // namespace sdl
