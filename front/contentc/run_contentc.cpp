#include "front/contentc/run_contentc.h"

#include <CLI/CLI.hpp>

#include <algorithm>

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
#include "pack/table_files.h"
#include "ship/executable.h"
#include "ship/page_template.h"
#include "ship/web_page.h"

namespace contentc {

namespace {

struct Options {
  std::string source, cpp, bin_folder, preview, new_pack;
  std::string exe, exe_template, web, page_template;
  int page = 0;
  bool credits = false, check = false;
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

int Compile(const Options& options, std::ostream& errors) {
  pack::LoadResult loaded = pack::LoadPack(options.source);
  if (loaded.status == pack::LoadStatus::kNoFolder) {
    host::Say(errors, "contentc", loaded.error);
    return host::kExitNoPack;
  }
  for (const std::string& line : pack::ProblemLines(loaded.problems, options.source))
    errors << line << "\n";
  NoteEarlierFont(loaded, errors);
  if (loaded.status == pack::LoadStatus::kBadPack) return host::kExitBadPack;
  if (options.check) return 0;

  std::vector<pack::TableFile> files =
      pack::TableFiles(loaded.tables, options.cpp, options.bin_folder);
  if (!options.preview.empty())
    files.push_back({options.preview, host::EncodeIndexedPng(pack::RenderPreview(
                                          loaded.tables, options.page, options.credits))});
  std::string failure;
  if (!options.exe.empty()) {
    std::string exe;
    if (!ship::PackExecutable(loaded.tables,
                              options.exe_template.empty()
                                  ? ship::DefaultExeTemplate()
                                  : std::filesystem::path(options.exe_template),
                              exe, failure)) {
      host::Say(errors, "contentc", failure);
      return host::kExitNoTemplate;
    }
    files.push_back({options.exe, std::move(exe)});
  }
  std::string web_page;
  if (!options.web.empty() &&
      !ship::PackPage(loaded.tables,
                      options.page_template.empty() ? ship::DefaultPageTemplate()
                                                    : std::filesystem::path(options.page_template),
                      web_page, failure)) {
    host::Say(errors, "contentc", failure);
    return host::kExitNoTemplate;
  }
  // Every output is written whole before any is put in place, so that one
  // that cannot be written leaves every output as it was.
  host::OutputSet outputs;
  bool written = options.bin_folder.empty() || outputs.AddFolderToFill(options.bin_folder, failure);
  for (const pack::TableFile& file : files) written = written && outputs.AddFile(file, failure);
  if (written && !options.web.empty())
    written = outputs.AddFolder(options.web, {{ship::kPageFileName, web_page}},
                                {ship::kPageFolderMarker, ship::kPageFolderMarkerText}, failure);
  if (!written || !outputs.Commit(failure)) {
    host::Say(errors, "contentc", failure);
    return host::kExitCannotWrite;
  }
  return 0;
}

}  // namespace

int RunContentc(int argc, const char* const* argv, std::ostream& errors, std::ostream& out) {
  CLI::App app{
      "contentc: checks a pack (a folder of content sources) and compiles it into the viewer's "
      "tables",
      "contentc"};
  Options options;
  LogoImport logo;
  auto* source = app.add_option("--source", options.source, "the pack's folder");
  auto* folder =
      app.add_option("dir", options.source, "the pack's folder, as --source")->excludes(source);
  auto* check = app.add_flag("--check", options.check, "check every rule and write nothing");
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
  for (CLI::Option* written : {cpp, bin, preview, exe, web}) check->excludes(written);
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
    if (*import && (*cpp || *bin || *check || *page || options.credits || *exe || *web))
      throw CLI::ValidationError("--import-logo takes only --output, --preview and --source");
    if (options.source.empty() && options.new_pack.empty() && logo.picture.empty())
      throw CLI::RequiredError("a pack folder (DIR, --source DIR or --new DIR)");
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return 0;
  } catch (const CLI::CallForVersion& version) {
    out << version.what();
    return 0;
  } catch (const CLI::ParseError& e) {
    host::Say(errors, "contentc", e.what());
    return host::kExitUsage;
  }

  if (!logo.picture.empty()) {
    logo.preview = options.preview;
    logo.source = options.source;
    return ImportLogoCommand(logo, out, errors);
  }
  if (!options.new_pack.empty()) {
    if (std::string failure; !WriteStarterPack(options.new_pack, failure)) {
      host::Say(errors, "contentc", failure);
      return host::kExitCannotWrite;
    }
    return 0;
  }
  return Compile(options, errors);
}

}  // namespace contentc
