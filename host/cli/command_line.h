// The command line shared by the front ends: the options that configure the
// virtual PC, the pack to show, and parsing with one-line error messages.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "machine/pc.h"

namespace CLI {
class App;
}

namespace host {

// --free-memory BYTES, --no-vbe, --failing-mode-set, --modes LIST,
// --granularity KB; each fills
// its part of config when given.
void AddMachineOptions(CLI::App& app, machine::Config& config);

// --content DIR, or DIR alone as a positional argument (one of the two):
// the folder of the pack to show; content_dir stays empty without either
// (the built-in pack).
void AddContentOptions(CLI::App& app, std::string& content_dir);

// "0100:640x400x8,0101:640x480x8" (hexadecimal mode number, then width x
// height x bits per pixel, decimal); "" is an adapter without modes. Nothing
// when the text is malformed.
std::optional<std::vector<machine::VideoMode>> ParseModeList(std::string_view text);

// Parses argv into app, with --version added. Returns the exit code to end
// with at once: 0 after --help or --version (printed to standard output),
// kExitUsage after a bad option
// (one line naming it on standard error). Nothing when the program goes on.
std::optional<int> ParseCommandLine(CLI::App& app, int argc, const char* const* argv);

}  // namespace host
