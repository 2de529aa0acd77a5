/*
 * Builds the viewer's DOS executable for a pack by filling a template executable with the pack's
 * table segment. PackExecutable first checks that the template is a regular file no larger than
 * conventional memory, then reads it whole. ship::CheckExeTemplate judges it against the segment's
 * size, and ship::FillExeTemplate fills it. Each failure gives a one-line reason that starts with
 * the template's path. DefaultExeTemplate names the template looked for in the data folder.
 */
#include "front/contentc/pack_executable.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "front/common/data_folder.h"
#include "front/ship/exe_template.h"

namespace contentc {

namespace {

// A DOS executable fits in conventional memory; anything larger is not one.
constexpr std::uintmax_t kMaxTemplateBytes = 640 * 1024;

}  // namespace

std::filesystem::path DefaultExeTemplate() {
  // Without a data folder, a name that says where it was looked for.
  return front::DataFolder().value_or("share/infoview") / "INFOVIEW.EXE";
}

bool PackExecutable(const pack::Tables& tables, const std::filesystem::path& template_path,
                    std::string& exe, std::string& error) {
  const std::string name = template_path.string();
  std::error_code code;
  // With the error_code overload, a missing path, a folder or an unreadable entry all fail here
  // without throwing.
  if (!std::filesystem::is_regular_file(template_path, code)) {
    error = name +
            ": the viewer's DOS executable is not there (build it, reinstall, or name "
            "it with --exe-template)";
    return false;
  }
  // If the size cannot be read, this file_size overload returns the largest uintmax_t, so such a
  // file is refused here as too large.
  if (std::filesystem::file_size(template_path, code) > kMaxTemplateBytes) {
    error = name + ": not the viewer's executable (larger than a DOS program can be)";
    return false;
  }
  std::ifstream file(template_path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
  // Reaching end of file is the normal end of the read; any other failure state means the bytes
  // are incomplete.
  if (!file && !file.eof()) {
    error = name + ": cannot read the file: " + std::strerror(errno);
    return false;
  }
  std::vector<uint8_t> segment = ship::TableSegment(tables);
  std::string problem = ship::CheckExeTemplate(bytes, segment.size());
  // An empty reason from the check is the only case in which the template is filled.
  if (!problem.empty()) {
    error = name + ": refused as the template for --exe: " + problem;
    return false;
  }
  std::vector<uint8_t> filled = ship::FillExeTemplate(bytes, segment);
  exe.assign(filled.begin(), filled.end());
  return true;
}

}  // namespace contentc
