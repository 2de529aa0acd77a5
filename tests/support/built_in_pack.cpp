/*
 * Builds a test pack folder by copying the built-in content sources, then lets a test patch single
 * strings in the copied files. CopyBuiltInPack must run first, so EditFile has files to change.
 */
#include "tests/support/built_in_pack.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace testsupport {

void CopyBuiltInPack(const std::filesystem::path& folder) {
  const std::filesystem::path source = INFOVIEW_CONTENT_DIR;
  std::filesystem::create_directories(folder / "pages");
  // copy_file with default options throws when the target already exists, so the folder must not
  // already hold these files.
  for (const char* file : {"background.txt", "credits.txt", "font.txt", "logo.png"}) {
    std::filesystem::copy_file(source / file, folder / file);
  }
  // Every entry under pages/ is copied flat by file name; pages/ gets no subfolders.
  for (const auto& page : std::filesystem::directory_iterator(source / "pages")) {
    std::filesystem::copy_file(page.path(), folder / "pages" / page.path().filename());
  }
}

void EditFile(const std::filesystem::path& file, const std::string& from, const std::string& to) {
  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  std::string edited = text.str();
  const size_t at = edited.find(from);
  // ASSERT_NE returns from this void function on failure, so a missing string leaves the file as
  // it was.
  ASSERT_NE(at, std::string::npos) << file << " holds no \"" << from << "\"";
  edited.replace(at, from.size(), to);
  // Truncating rewrites the whole file with the one replacement made; later matches of `from`
  // stay.
  std::ofstream(file, std::ios::trunc) << edited;
}

}  // namespace testsupport
