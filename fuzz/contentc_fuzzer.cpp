// Mutated packs never crash the pack loader: each loads into tables that keep
// every rule, or into problems, each one line naming a file of the pack (and
// a line inside it where one applies), in file and line order.
//
// Input: the first byte's low four bits pick a source (font, page 1-12,
// background, credits, logo); the rest replaces its bytes (for the logo,
// patches its pixels and palette: three bytes each, a 16-bit offset, then the
// value; or with trick 1, replaces the file). The byte's high four bits pick
// a trick played on that file in the folder:
//   0 none          1 raw bytes      8 a link out of the pack  9 a loop of links
//   10 a folder     11 missing       12 a link to page 1       13 a link to nothing
//   14 a stray file in pages/, the source left as it is       15 a pipe
// The pack is written into a temporary folder of the fuzzer's own, and
// LoadPack reads it as any front does.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "host/capture/png_encoder.h"
#include "pack/compile.h"
#include "pack/indexed_png.h"
#include "pack/load_pack.h"
#include "pack/problem_text.h"
#include "tests/content/table_rules.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string>* shipped = nullptr;  // name -> bytes
IndexedImage* shipped_logo = nullptr;
fs::path* work = nullptr;             // holds pack/ and outside.txt
std::string* last_changed = nullptr;  // the source the last input changed

[[noreturn]] void Finding(const std::string& what) {
  std::fprintf(stderr, "contentc_fuzzer: %s\n", what.c_str());
  std::abort();
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string SourceName(int pick) {
  if (pick == 0) return kFontName;
  if (pick <= 12) return PageName(pick);
  if (pick == 13) return kBackgroundName;
  if (pick == 14) return kCreditsName;
  return kLogoName;
}

std::string PatchedLogo(const uint8_t* data, size_t size) {
  IndexedImage logo = *shipped_logo;
  logo.palette.resize(256);
  const size_t pixels = logo.pixels.size();
  for (size_t i = 0; i + 3 <= size; i += 3) {
    const size_t at = (size_t{data[i]} << 8 | data[i + 1]) % (pixels + 3 * logo.palette.size());
    if (at < pixels)
      logo.pixels[at] = data[i + 2];
    else
      logo.palette[(at - pixels) / 3][(at - pixels) % 3] = data[i + 2];
  }
  return host::EncodeIndexedPng(logo);
}

// Lines a problem may name in a text source: 0 (none) up to its last line.
int LastLine(const std::string& text) {
  return std::max<int>(1, static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1);
}

// Each problem, and each that follows from it (its notes), names a place of
// the pack in a single line.
void CheckPlaces(const std::vector<Problem>& problems,
                 const std::map<std::string, std::string>& written) {
  const std::vector<std::string> lines = ProblemLines(problems, "pack");
  for (size_t i = 0; i < problems.size(); ++i) {
    const Problem& problem = problems[i];
    const std::string message = problem.file + ":" + std::to_string(problem.line) + ":" +
                                std::to_string(problem.column) + ": " + problem.message;
    if (problem.message.empty()) Finding("an empty message: " + message);
    if (i > 0 && problems[i - 1].file > problem.file)
      Finding("problems out of file order: " + message);
    if (problem.file.empty() || problem.file[0] == '/' || problem.file.find("..") == 0)
      Finding("a problem naming no file of the pack: " + message);
    if (problem.line < 0 || problem.column < 0) Finding("a negative line or column: " + message);
    if (problem.file == kLogoName && problem.line != 0)
      Finding("a line number in the logo: " + message);
    auto text = written.find(problem.file);
    if (text != written.end() && problem.line > LastLine(text->second))
      Finding("a line outside the file: " + message);
    CheckPlaces(problem.notes, written);
  }
  for (const std::string& line : lines)
    if (line.find('\n') != std::string::npos) Finding("a message of several lines: " + line);
}

void CheckProblems(const LoadResult& result, const std::map<std::string, std::string>& written) {
  if (result.problems.empty()) Finding("a bad pack without a problem");
  CheckPlaces(result.problems, written);
}

}  // namespace
}  // namespace pack

using namespace pack;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  shipped = new std::map<std::string, std::string>;
  for (int pick = 0; pick < 16; ++pick)
    (*shipped)[SourceName(pick)] = ReadFile(fs::path(CONTENT_SOURCE_DIR) / SourceName(pick));
  ProblemList problems;
  problems.Run(kLogoName, [&](FileProblems& file) {
    shipped_logo =
        new IndexedImage(*DecodeIndexedPng((*shipped)[kLogoName], kLogoWidth, kLogoHeight, file));
  });
  std::string pattern = fs::temp_directory_path() / "contentc-fuzzer-XXXXXX";
  if (!mkdtemp(pattern.data())) Finding("no temporary folder");
  work = new fs::path(pattern);
  last_changed = new std::string;
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(*work, ignored);
  });
  WriteFile(*work / "outside.txt", (*shipped)[kCreditsName]);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int pick = data[0] % 16;
  const int trick = data[0] >> 4;
  const std::string name = SourceName(pick);
  std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  if (pick == 15 && trick != 1) bytes = PatchedLogo(data + 1, size - 1);

  // The shipped pack stays in the folder from one input to the next; only
  // what the last input changed is put back, which keeps each run quick.
  const fs::path dir = *work / "pack";
  std::error_code ignored;
  if (!last_changed->empty()) {
    for (const fs::path& path :
         {dir / *last_changed, dir / (*last_changed + ".loop"), dir / "pages/extra.txt"})
      fs::remove_all(path, ignored);
    WriteFile(dir / *last_changed, shipped->at(*last_changed));
  } else {
    fs::remove_all(dir, ignored);
    fs::create_directories(dir / "pages");
    for (const auto& [file, content] : *shipped) WriteFile(dir / file, content);
  }
  *last_changed = name;
  std::map<std::string, std::string> written = *shipped;
  if (trick != 14) {
    written[name] = bytes;
    WriteFile(dir / name, bytes);
  }

  const fs::path target = dir / name;
  switch (trick) {
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 15:
      fs::remove(target);
      written.erase(name);
      break;
  }
  switch (trick) {
    case 8:
      fs::create_symlink(*work / "outside.txt", target);
      break;
    case 9:
      fs::create_symlink(target.filename().string() + ".loop", target);
      fs::create_symlink(target.filename(), target.string() + ".loop");
      break;
    case 10:
      fs::create_directory(target);
      break;
    case 12:
      fs::create_symlink(dir / PageName(1), target);
      break;
    case 13:
      fs::create_symlink("nothing", target);
      break;
    case 14:
      WriteFile(dir / "pages/extra.txt", bytes);
      break;
    case 15:
      mkfifo(target.c_str(), 0600);
      break;
  }

  const LoadResult result = LoadPack(dir);
  switch (result.status) {
    case LoadStatus::kOk: {
      const std::string broken = FirstBrokenTableRule(result.tables);
      if (!broken.empty()) Finding("tables loaded that break a rule: " + broken);
      if (!result.problems.empty()) Finding("problems in a pack that loaded");
      break;
    }
    case LoadStatus::kBadPack:
      CheckProblems(result, written);
      break;
    case LoadStatus::kNoFolder:
      Finding("the pack folder was not found");
  }
  return 0;
}
