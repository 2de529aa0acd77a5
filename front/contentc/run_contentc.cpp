/*
 * Runs the contentc command line: CLI11 parses the options, then exactly one of three paths runs,
 * which are importing a logo, writing a starter pack, or compiling a pack. Compile loads and
 * checks the pack, prints its problems, and stops after the check on --check. Otherwise it builds
 * every requested output in memory first: C++ and raw tables, preview PNG, DOS executable and web
 * page. It then hands them all to one host::OutputSet, which puts them in place together. The
 * "wrote" lines are printed only after that commit succeeds.
 */
#include "front/contentc/run_contentc.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <sstream>

#include "front/contentc/import_logo_command.h"
#include "front/contentc/new_pack.h"
#include "host/capture/png_encoder.h"
#include "host/cli/exit_codes.h"
#include "host/cli/exit_codes_help.h"
#include "host/cli/say.h"
#include "host/cli/version.h"
#include "host/output/output_files.h"
#include "pack/compile.h"
#include "pack/earlier_font.h"
#include "pack/load_pack.h"
#include "pack/preview.h"
#include "pack/problem_text.h"
#include "pack/shown_text.h"
#include "pack/table_files.h"
#include "ship/dos_name.h"
#include "ship/executable.h"
#include "ship/page_template.h"
#include "ship/web_page.h"

namespace contentc {

namespace {

namespace fs = std::filesystem;

// Filled by CLI11; an empty string means the output or input was not asked for, and page stays 0
// when --page is not given.
struct Options {
  std::string source, cpp, bin_folder, preview, new_pack;
  std::string exe, exe_template, web, page_template;
  int page = 0;
  bool credits = false, check = false, quiet = false;
};

// A pack made while the built-in font drew placeholders above ASCII holds a
// copy of it, which stands in the way of the complete one.
void NoteEarlierFont(const pack::LoadResult& loaded, std::ostream& errors) {
  const std::vector<std::string>& built_in = loaded.built_in;
  if (std::find(built_in.begin(), built_in.end(), pack::kFontName) == built_in.end() &&
      pack::IsEarlierBuiltInFont(loaded.tables.font))
    errors << pack::kFontName
           << ": note: a copy of the earlier built-in font, which drew most codes above 127 as "
              "placeholders; delete it and the built-in font, with every character of code page "
              "437, stands in\n";
}

// "66,528 bytes"
std::string Bytes(uintmax_t count) {
  // Commas go in every three digits from the right: 1234567 becomes "1234,567" at index 4, then
  // "1,234,567" at index 1; numbers of three digits or fewer are left alone.
  std::string digits = std::to_string(count);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return digits + (count == 1 ? " byte" : " bytes");
}

// The pack's name: its folder's, as the author named it.
std::string PackName(const std::string& source) {
  std::error_code ignored;
  // A trailing separator leaves an empty filename after normalising, so the parent is taken:
  // "packs/mine/" gives "mine", and "." gives the current folder's name.
  fs::path folder = fs::absolute(source, ignored).lexically_normal();
  if (!folder.has_filename()) folder = folder.parent_path();
  return folder.filename().string();
}

// A DOS executable whose name DOS cannot take as typed is still written:
// renaming it is the author's choice.
void WarnOfDosName(const std::string& exe, std::ostream& errors) {
  const std::string name = fs::path(exe).filename().string();
  if (const std::optional<std::string> short_name = ship::DosShortName(name))
    host::Say(errors, "contentc",
              "warning: DOS cannot run " + name +
                  " as typed (it takes names of 8.3 characters from its own set); DOS emulators "
                  "show it as " +
                  *short_name);
}

int Compile(const Options& options, std::ostream& errors, std::ostream& out) {
  pack::LoadResult loaded = pack::LoadPack(options.source);
  // A missing folder ends the run before any problem is printed.
  if (loaded.status == pack::LoadStatus::kNoFolder) {
    host::Say(errors, "contentc", loaded.error);
    return host::kExitNoPack;
  }
  // Every problem line is printed before the status decides whether to go on.
  for (const std::string& line : pack::ProblemLines(loaded.problems, options.source))
    errors << line << "\n";
  NoteEarlierFont(loaded, errors);
  if (loaded.status == pack::LoadStatus::kBadPack) return host::kExitBadPack;
  // CLI11 keeps --check apart from every output option, so nothing is written on this path.
  if (options.check) {
    if (!options.quiet) out << pack::ShownText(options.source) << ": no problems\n";
    return 0;
  }

  std::vector<pack::TableFile> tables =
      pack::TableFiles(loaded.tables, options.cpp, options.bin_folder);
  // What was written, one line each: a file and its size, or a folder.
  std::vector<std::string> report;
  std::vector<pack::TableFile> files;
  uintmax_t bin_bytes = 0;
  int bin_count = 0;
  for (pack::TableFile& file : tables) {
    // Only the file at the --cpp path gets its own report line; every other table file counts
    // toward the one line of the --bin-dir folder.
    if (file.first == fs::path(options.cpp)) {
      report.push_back(options.cpp + " (" + Bytes(file.second.size()) + ")");
    } else {
      bin_bytes += file.second.size();
      ++bin_count;
    }
    files.push_back(std::move(file));
  }
  // Appending an empty path adds a trailing separator, so "out" is reported as "out/" to show it
  // is a folder.
  if (!options.bin_folder.empty())
    report.push_back((fs::path(options.bin_folder) / "").string() + " (" +
                     std::to_string(bin_count) + " tables, " + Bytes(bin_bytes) + ")");
  if (!options.preview.empty()) {
    // The preview is rendered and encoded in memory like the other outputs, with page 0 when
    // --page was not given.
    files.push_back({options.preview, host::EncodeIndexedPng(pack::RenderPreview(
                                          loaded.tables, options.page, options.credits))});
    report.push_back(options.preview + " (" + Bytes(files.back().second.size()) + ")");
  }
  std::string failure;
  if (!options.exe.empty()) {
    std::string exe;
    if (!ship::PackExecutable(loaded.tables, options.exe_template, exe, failure)) {
      host::Say(errors, "contentc", failure);
      // A template failure returns before the OutputSet exists, so no output is touched.
      return host::kExitNoTemplate;
    }
    report.push_back(options.exe + " (" + Bytes(exe.size()) + ")");
    files.push_back({options.exe, std::move(exe)});
  }
  std::string web_page;
  // The web page is kept out of files because it goes into its own folder, together with a marker
  // file, through AddFolder.
  if (!options.web.empty()) {
    if (!ship::PackPage(loaded.tables, PackName(options.source), options.page_template, web_page,
                        failure)) {
      host::Say(errors, "contentc", failure);
      return host::kExitNoTemplate;
    }
    report.push_back((fs::path(options.web) / "").string() + " (index.html, " +
                     Bytes(web_page.size()) + ")");
  }
  // Every output is written whole before any is put in place, so that one
  // that cannot be written leaves every output as it was.
  host::OutputSet outputs;
  // Each step runs only while written is still true, so the first failure skips the rest and
  // failure keeps that first reason.
  bool written = options.bin_folder.empty() || outputs.AddFolderToFill(options.bin_folder, failure);
  for (const pack::TableFile& file : files) written = written && outputs.AddFile(file, failure);
  if (written && !options.web.empty())
    written = outputs.AddFolder(options.web, {{ship::kPageFileName, web_page}},
                                {ship::kPageFolderMarker, ship::kPageFolderMarkerText}, failure);
  // Commit is reached only when every output was added, so a failed add leaves all outputs as they
  // were.
  if (!written || !outputs.Commit(failure)) {
    host::Say(errors, "contentc", failure);
    return host::kExitCannotWrite;
  }
  // The DOS-name warning comes only after the executable has been written.
  if (!options.exe.empty()) WarnOfDosName(options.exe, errors);
  if (!options.quiet)
    for (const std::string& line : report) out << "wrote " << pack::ShownText(line) << "\n";
  return 0;
}

}  // namespace

// Returns the process exit code; help and version text go to out, and every error goes to errors.
int RunContentc(int argc, const char* const* argv, std::ostream& errors, std::ostream& out) {
  CLI::App app{
      "contentc: checks a pack (a folder of content sources) and compiles it into the viewer's "
      "tables",
      "contentc"};
  Options options;
  LogoImport logo;
  auto* source = app.add_option("--source", options.source, "the pack's folder");
  // The positional folder and --source fill the same field, and excludes stops both from being
  // given at once.
  auto* folder =
      app.add_option("dir", options.source, "the pack's folder, as --source")->excludes(source);
  auto* check = app.add_flag("--check", options.check,
                             "check every rule and write nothing (says PACK: no problems)");
  app.add_flag("--quiet", options.quiet,
               "say nothing on success (what was written, or that --check found no problems)");
  auto* new_pack = app.add_option("--new", options.new_pack,
                                  "write a starter pack into this new (or empty) folder");
  auto* cpp = app.add_option("--cpp", options.cpp, "C++ source of the tables to write");
  auto* bin = app.add_option("--bin-dir", options.bin_folder, "folder for the raw tables (*.bin)");
  auto* preview =
      app.add_option("--preview", options.preview, "PNG picture of the screen at rest to write");
  auto* page = app.add_option("--page", options.page, "page shown in the preview (1-12)")
                   ->check(CLI::Range(1, 12))
                   ->needs(preview);
  app.add_flag("--credits", options.credits, "preview the credits screen")
      ->needs(preview)
      ->excludes(page);
  auto* exe =
      app.add_option("--exe", options.exe,
                     "DOS executable to write: the viewer showing this pack (no compiler needed)");
  app.add_option("--exe-template", options.exe_template,
                 "the viewer's DOS executable to fill (default: INFOVIEW.EXE in the data folder)")
      ->needs(exe);
  auto* web = app.add_option(
      "--web", options.web,
      "folder to write a web page into: the viewer showing this pack (no compiler needed)");
  app.add_option("--page-template", options.page_template,
                 "the page template to fill (default: page-template.html in the data folder)")
      ->needs(web);
  auto* import =
      app.add_option("--import-logo", logo.picture, "PNG or JPEG picture to make into a logo.png");
  auto* output = app.add_option("--output", logo.output, "the logo.png to write")->needs(import);
  import->needs(output);
  // --check writes nothing, so it cannot be combined with any option that names an output.
  for (CLI::Option* written : {cpp, bin, preview, exe, web}) check->excludes(written);
  // --new takes no other option from this list, so only --quiet may go with it.
  for (CLI::Option* other : {source, folder, check, cpp, bin, preview, exe, web, import})
    new_pack->excludes(other);
  app.footer(host::ExitCodesHelp(
      {{0, "done"},
       {host::kExitUsage, "a bad command line"},
       {host::kExitBadPack,
        "the pack breaks a rule (every problem is listed as PATH:LINE:COLUMN: message)"},
       {host::kExitNoPack, "the pack folder is missing or unreadable"},
       {host::kExitNoTemplate, "no usable template for --exe or --web"},
       {host::kExitCannotWrite, "an output cannot be written"}}));
  host::AddVersionFlag(app, host::Licence::kGpl3);
  try {
    app.parse(argc, argv);
    // --import-logo's conflicts are checked after parsing; --credits is tested through its value
    // because its option pointer is not kept.
    if (*import && (*cpp || *bin || *check || *page || options.credits || *exe || *web))
      throw CLI::ValidationError("--import-logo takes only --output, --preview and --source");
    // At least one of the three paths must be chosen; this error goes to the same handler as other
    // parse errors.
    if (options.source.empty() && options.new_pack.empty() && logo.picture.empty())
      throw CLI::RequiredError("a pack folder (DIR, --source DIR or --new DIR)");
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return 0;
  } catch (const CLI::CallForVersion& version) {
    out << version.what();
    return 0;
  } catch (const CLI::ParseError& e) {
    // CLI11's help and version requests are ParseErrors too, so they are caught first above, and
    // only real parse errors reach this handler.
    host::Say(errors, "contentc", e.what());
    return host::kExitUsage;
  }

  // Under --quiet, success messages of the logo and new-pack paths go to a stream that is never
  // read; Compile takes out directly and checks quiet itself.
  std::ostringstream silenced;
  std::ostream& said = options.quiet ? silenced : out;
  if (!logo.picture.empty()) {
    // The logo import takes --preview and --source from the shared options.
    logo.preview = options.preview;
    logo.source = options.source;
    return ImportLogoCommand(logo, said, errors);
  }
  if (!options.new_pack.empty()) {
    if (std::string failure; !WriteStarterPack(options.new_pack, failure)) {
      host::Say(errors, "contentc", failure);
      return host::kExitCannotWrite;
    }
    // The trailing separator shows the new pack as a folder, as in the compile report.
    said << "wrote " << pack::ShownText((fs::path(options.new_pack) / "").string())
         << " (a new pack)\n";
    return 0;
  }
  return Compile(options, errors, out);
}

}  // namespace contentc
