/*
 * Parses the command line, compiles the content folder, then writes the outputs: all table files
 * first, and the preview only after they succeed. Each stage's failure maps to its own exit code
 * and a message on the error stream.
 */
#include "tools/contentc/run_contentc.h"

#include <CLI/CLI.hpp>

#include "tools/contentc/compile.h"
#include "tools/contentc/content_error.h"
#include "tools/contentc/output_files.h"
#include "tools/contentc/preview.h"

int RunContentc(int argc, const char* const* argv, std::ostream& errors) {
  CLI::App app{"contentc: compiles the viewer's content sources into its tables"};
  std::string source, cpp, binFolder, preview;
  int page = 0;
  bool credits = false;
  app.add_option("--source", source, "folder of the content sources")->required();
  app.add_option("--cpp", cpp, "C++ source of the tables to write");
  app.add_option("--bin-dir", binFolder, "folder for the raw tables (*.bin)");
  auto* previewOption = app.add_option("--preview", preview, "PNG picture of the screen to write");
  // Both --page and --credits require --preview, and the two cannot be combined.
  auto* pageOption = app.add_option("--page", page, "page shown in the preview (1-12)")
                         ->check(CLI::Range(1, 12))
                         ->needs(previewOption);
  app.add_flag("--credits", credits, "preview the credits screen")
      ->needs(previewOption)
      ->excludes(pageOption);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    errors << app.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    errors << "contentc: " << e.what() << "\n";
    return kExitUsage;
  }

  ContentTables tables;
  try {
    tables = CompileContent(ReadContentSources(source));
  } catch (const ContentError& e) {
    errors << e.Describe() << "\n";
    return kExitContentError;
  }
  std::vector<OutputFile> files = TableFiles(tables, cpp, binFolder);
  IndexedImage picture;
  // With no --page, page stays 0, so the preview shows the background as built.
  if (!preview.empty()) picture = RenderPreview(tables, page, credits);
  std::string failure = WriteAllOrNothing(files);
  // The preview is written only after WriteAllOrNothing succeeds, so a failed preview write leaves
  // the new table files in place.
  if (failure.empty() && !preview.empty() && !WriteIndexedPng(preview, picture))
    failure = "cannot write " + preview;
  if (!failure.empty()) {
    errors << "contentc: " << failure << "\n";
    return kExitWriteError;
  }
  return 0;
}
