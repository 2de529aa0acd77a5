#include "pack/load_pack.h"

#include <optional>

#include "pack/built_in.h"
#include "pack/compile.h"
#include "pack/pack_folder.h"

namespace pack {

namespace {

// At most this many stray files in pages/ are named.
constexpr size_t kMaxStrayPages = 20;

// Reads one source; a missing one is a problem unless the built-in pack
// stands in for it (font.txt and logo.png), which `built_in` then lists.
std::optional<std::string> ReadSource(const PackFiles& folder, const std::string& name,
                                      ProblemList& problems, std::vector<std::string>& built_in) {
  std::string bytes;
  switch (folder.Read(name, bytes, problems)) {
    case PackFiles::Found::kRead:
      return bytes;
    case PackFiles::Found::kRefused:
      return std::nullopt;
    case PackFiles::Found::kMissing:
      break;
  }
  std::string_view stand_in = BuiltInFile(name);
  if (stand_in.empty()) {
    problems.Add(name, "missing; every pack has this file");
    return std::nullopt;
  }
  built_in.push_back(name);
  return std::string(stand_in);
}

std::optional<SourceFile> ReadText(const PackFiles& folder, const std::string& name,
                                   ProblemList& problems, std::vector<std::string>& built_in) {
  std::optional<std::string> text = ReadSource(folder, name, problems, built_in);
  if (!text) return std::nullopt;
  return SourceFile{name, std::move(*text)};
}

}  // namespace

LoadResult LoadPack(const std::filesystem::path& path) {
  LoadResult result;
  std::optional<PackFolder> folder = PackFolder::Open(path, result.error);
  if (!folder) return result;
  return LoadPack(*folder);
}

LoadResult LoadPack(std::vector<MemoryPack::File> files) {
  LoadResult result;
  std::optional<MemoryPack> pack = MemoryPack::Make(std::move(files), result.error);
  if (!pack) return result;
  return LoadPack(*pack);
}

LoadResult LoadPack(const PackFiles& folder) {
  LoadResult result;
  // One source at a time: each is checked and let go before the next is
  // read, so that a pack of large files costs little memory.
  ProblemList problems;
  Compiler compiler(problems);
  std::vector<std::string>& built_in = result.built_in;
  compiler.AddFont(ReadText(folder, kFontName, problems, built_in));
  std::string why;
  if (folder.HasFolder("pages", why)) {
    std::vector<std::string> names;
    for (int page = 1; page <= kPageCount; ++page) {
      names.push_back(PageName(page));
      compiler.AddPage(page, ReadText(folder, names.back(), problems, built_in));
    }
    for (const std::string& stray : folder.Others("pages", names, kMaxStrayPages))
      problems.Add(stray, "not a page; pages/ holds pages/01.txt to pages/12.txt only");
  } else {
    problems.Add("pages", why + "; a pack holds its pages in pages/01.txt to pages/12.txt");
  }
  compiler.AddBackground(ReadText(folder, kBackgroundName, problems, built_in));
  compiler.AddCredits(ReadText(folder, kCreditsName, problems, built_in));
  std::optional<IndexedImage> logo;
  if (std::optional<std::string> png = ReadSource(folder, kLogoName, problems, built_in))
    problems.Run(kLogoName, [&](FileProblems& file) {
      logo = DecodeIndexedPng(*png, kLogoWidth, kLogoHeight, file);
    });
  compiler.AddLogo(logo);

  result.tables = compiler.Finish();
  result.problems = problems.Sorted();
  result.status = problems.empty() ? LoadStatus::kOk : LoadStatus::kBadPack;
  return result;
}

}  // namespace pack
