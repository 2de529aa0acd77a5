/*
 * Adds the virtual PC's options and the pack folder option to a CLI11 app, parses VBE mode lists,
 * and runs the parse, turning help, version and errors into an exit code. The option callbacks and
 * validators write straight into the caller's Config and content_dir, so both must outlive the
 * parse. ParseModeList and the granularity check both depend on ParseNumber rejecting anything but
 * a whole number.
 */
#include "host/cli/command_line.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <string>

#include "host/cli/exit_codes.h"
#include "host/cli/say.h"
#include "host/cli/version.h"

namespace host {
namespace {

template <typename T>
bool ParseNumber(std::string_view text, T& value, int base) {
  // The result is true only when from_chars uses all of text without error. So "12a" fails on its
  // leftover character, an empty text fails here, and a value too large for T fails as out of
  // range.
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value, base);
  return error == std::errc() && ptr == end;
}

// "0101:640x480x8"
std::optional<machine::VideoMode> ParseMode(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view size = text.substr(colon + 1);
  const size_t x1 = size.find('x');
  // The second 'x' is searched for only after the first. If either is missing, x2 is npos and the
  // text is rejected.
  const size_t x2 = x1 == std::string_view::npos ? x1 : size.find('x', x1 + 1);
  if (x2 == std::string_view::npos) return std::nullopt;
  machine::VideoMode mode{};
  // At most four hex digits may come before the colon, so "0101" passes and "10101" fails. For
  // "640x480x8" this gives width 640, height 480 and 8 bits, since the height is the text between
  // the two x's.
  if (colon > 4 || !ParseNumber(text.substr(0, colon), mode.number, 16) ||
      mode.number == 0xFFFF ||  // ends the list the adapter hands out
      !ParseNumber(size.substr(0, x1), mode.width, 10) ||
      !ParseNumber(size.substr(x1 + 1, x2 - x1 - 1), mode.height, 10) ||
      !ParseNumber(size.substr(x2 + 1), mode.bits_per_pixel, 10) || mode.width == 0 ||
      mode.height == 0 || mode.bits_per_pixel == 0 || mode.bits_per_pixel > 32) {
    return std::nullopt;
  }
  return mode;
}

}  // namespace

std::optional<std::vector<machine::VideoMode>> ParseModeList(std::string_view text) {
  std::vector<machine::VideoMode> modes;
  // An empty text gives an empty list. "0100:640x400x8,0101:640x480x8" gives two modes, and one
  // bad piece rejects the whole list.
  while (!text.empty()) {
    const size_t comma = text.find(',');
    std::optional<machine::VideoMode> mode = ParseMode(text.substr(0, comma));
    if (!mode) return std::nullopt;
    modes.push_back(*mode);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
    if (text.empty()) return std::nullopt;  // a trailing comma
  }
  return modes;
}

void AddMachineOptions(CLI::App& app, machine::Config& config) {
  app.add_option("--free-memory", config.free_memory,
                 "free conventional memory of the PC, in bytes (default " +
                     std::to_string(machine::kDefaultFreeMemory) + ")")
      ->type_name("BYTES");
  app.add_flag_callback(
      "--no-vbe", [&config] { config.vbe = false; }, "an adapter without the VBE BIOS");
  app.add_flag_callback(
      "--failing-mode-set", [&config] { config.mode_set_fails = true; },
      "an adapter whose VBE BIOS fails every mode set");
  app.add_option_function<std::string>(
         "--modes",
         [&config](const std::string& text) {
           std::optional<std::vector<machine::VideoMode>> modes = ParseModeList(text);
           if (!modes) {
             // CLI11 reports this ValidationError as a ParseError, which ParseCommandLine turns
             // into one line and kExitUsage.
             throw CLI::ValidationError("--modes", "'" + text +
                                                       "' is not a list like "
                                                       "0100:640x400x8,0101:640x480x8");
           }
           config.modes = *modes;
         },
         "the adapter's VBE mode list, hexadecimal mode numbers "
         "(default: a typical SVGA card's, 640x480x8 as 0101)")
      ->type_name("LIST");
  app.add_option("--granularity", config.granularity_kb,
                 "window granularity of the adapter in KB: 1, 2, 4, 8, 16, 32 or 64 (default 64)")
      ->type_name("KB")
      ->check(CLI::Validator(
          [](std::string& text) {
            uint16_t kb = 0;
            // An empty string accepts the value and any other string rejects it. Text that is not
            // a number and numbers outside the allowed sizes both get the same message.
            return ParseNumber(text, kb, 10) && machine::IsValidGranularity(kb)
                       ? std::string()
                       : "'" + text + "' is not 1, 2, 4, 8, 16, 32 or 64";
          },
          ""));
}

void AddContentOptions(CLI::App& app, std::string& content_dir) {
  CLI::Option* option =
      app.add_option("--content", content_dir,
                     "show the pack whose sources are in DIR (laid out as the built-in pack: "
                     "pages/01.txt to 12.txt, background.txt, credits.txt, font.txt, logo.png)")
          ->type_name("DIR");
  // Both options fill the same string, and excludes makes giving both a parse error.
  app.add_option("DIR", content_dir, "the same as --content DIR")->type_name("")->excludes(option);
}

std::optional<int> ParseCommandLine(CLI::App& app, int argc, const char* const* argv) {
  AddVersionFlag(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(app.help().c_str(), stdout);
    return 0;
  } catch (const CLI::CallForVersion& version) {
    std::fputs(version.what(), stdout);
    return 0;
  } catch (const CLI::ParseError& error) {
    std::string message = error.what();
    // CLI11 messages can span several lines. The newlines become spaces so the error stays the
    // single line that Say writes.
    for (char& c : message) {
      if (c == '\n') c = ' ';
    }
    Say(app.get_name(), message);
    return kExitUsage;
  }
  return std::nullopt;
}

}  // namespace host
