/*
 * Makes a pack's DOS executable. It reads the template under kExeTemplate's size limit and
 * messages, refuses it unless CheckExeTemplate accepts the viewer's layout, then writes the pack's
 * table block into a copy. The copy comes back as a string of bytes.
 */
#include "ship/executable.h"

#include "pack/table_files.h"
#include "ship/exe_template.h"
#include "ship/template_file.h"

namespace ship {

namespace {

// A DOS executable fits in conventional memory; anything larger is not one.
constexpr TemplateKind kExeTemplate{
    640 * 1024, "the viewer's DOS executable", "INFOVIEW.EXE",
    "build it, reinstall, or name it with --exe-template",
    "not the viewer's executable (larger than a DOS program can be)"};

}  // namespace

bool PackExecutable(const pack::Tables& tables, std::filesystem::path template_path,
                    std::string& exe, std::string& error) {
  std::string read;
  if (!ReadTemplate(template_path, kExeTemplate, read, error)) return false;
  // The check and the fill take byte spans, so the read text is copied into bytes.
  const std::vector<uint8_t> bytes(read.begin(), read.end());
  std::string problem = CheckExeTemplate(bytes);
  if (!problem.empty()) {
    error = template_path.string() + ": refused as the template for --exe: " + problem;
    return false;
  }
  // The check just passed, which FillExeTemplate requires.
  std::vector<uint8_t> filled = FillExeTemplate(bytes, pack::TableBlock(tables));
  exe.assign(filled.begin(), filled.end());
  return true;
}

}  // namespace ship
