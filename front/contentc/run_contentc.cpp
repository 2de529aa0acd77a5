#include "front/contentc/run_contentc.h"

#include <CLI/CLI.hpp>

#include "front/common/exit_codes.h"
#include "front/contentc/import_logo_command.h"
#include "front/contentc/write_outputs.h"
#include "pack/indexed_png.h"
#include "pack/load_pack.h"
#include "pack/preview.h"
#include "pack/table_files.h"

namespace contentc {

int RunContentc(int argc, const char* const* argv, std::ostream& errors, std::ostream& out) {
  CLI::App app{"contentc: compiles a pack's content sources into the viewer's tables"};
  std::string source, cpp, bin_folder, preview;
  int page = 0;
  bool credits = false, check = false;
  LogoImport logo;
  auto* source_option = app.add_option("--source", source, "folder of the pack's sources");
  app.add_option("dir", source, "the same as --source")->excludes(source_option);
  app.add_flag("--check", check, "check the pack's rules only; write nothing");
  auto* cpp_option = app.add_option("--cpp", cpp, "C++ source of the tables to write");
  auto* bin_option = app.add_option("--bin-dir", bin_folder, "folder for the raw tables (*.bin)");
  auto* preview_option = app.add_option("--preview", preview, "PNG picture of the screen to write");
  auto* page_option = app.add_option("--page", page, "page shown in the preview (1-12)")
                          ->check(CLI::Range(1, 12))
                          ->needs(preview_option);
  app.add_flag("--credits", credits, "preview the credits screen")
      ->needs(preview_option)
      ->excludes(page_option);
  auto* import_option =
      app.add_option("--import-logo", logo.picture, "PNG or JPEG picture to make into a logo.png");
  auto* output_option =
      app.add_option("--output", logo.output, "the logo.png to write")->needs(import_option);
  import_option->needs(output_option);
  app.footer(
      "Exit codes: 0 done, 64 a bad command line, 65 the pack breaks a rule, 66 the pack\n"
      "folder is missing or unreadable, 73 an output cannot be written.");
  try {
    app.parse(argc, argv);
    if (*import_option) {
      if (*cpp_option || *bin_option || check || *page_option || credits)
        throw CLI::ValidationError("--import-logo takes only --output, --preview and --source");
      logo.preview = preview;
      logo.source = source;
      return ImportLogoCommand(logo, out, errors);
    }
    if (source.empty()) throw CLI::RequiredError("a pack folder (DIR or --source DIR)");
    if (check && (*cpp_option || *bin_option || *preview_option))
      throw CLI::ValidationError("--check writes nothing; it takes no output options");
  } catch (const CLI::CallForHelp&) {
    errors << app.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    errors << "contentc: " << e.what() << "\n";
    return front::kExitUsage;
  }

  pack::LoadResult loaded = pack::LoadPack(source);
  for (const pack::Problem& problem : loaded.problems) errors << problem.Describe() << "\n";
  if (loaded.status == pack::LoadStatus::kNoFolder) return front::kExitNoPack;
  if (loaded.status == pack::LoadStatus::kBadPack) return front::kExitBadPack;

  std::vector<pack::TableFile> files = pack::TableFiles(loaded.tables, cpp, bin_folder);
  if (!preview.empty())
    files.push_back(
        {preview, pack::EncodeIndexedPng(pack::RenderPreview(loaded.tables, page, credits))});
  std::string failure = WriteOutputs(files);
  if (!failure.empty()) {
    errors << "contentc: " << failure << "\n";
    return front::kExitCannotWrite;
  }
  return 0;
}

}  // namespace contentc
