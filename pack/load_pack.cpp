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
std::optional<std::string> ReadSource(const PackFolder& folder, const std::string& name,
                                      ProblemList& problems, std::vector<std::string>& built_in) {
  std::string bytes;
  switch (folder.Read(name, bytes, problems)) {
    case PackFolder::Found::kRead:
      return bytes;
    case PackFolder::Found::kRefused:
      return std::nullopt;
    case PackFolder::Found::kMissing:
      break;
  }
  std::string_view stand_in = BuiltInFile(name);
  if (stand_in.empty()) {
    problems.Add({name, 0, "missing; every pack has this file"});
    return std::nullopt;
  }
  built_in.push_back(name);
  return std::string(stand_in);
}

std::optional<SourceFile> ReadText(const PackFolder& folder, const std::string& name,
                                   ProblemList& problems, std::vector<std::string>& built_in) {
  std::optional<std::string> text = ReadSource(folder, name, problems, built_in);
  if (!text) return std::nullopt;
  return SourceFile{name, std::move(*text)};
}

void ReadPages(const PackFolder& folder, Sources& sources, ProblemList& problems,
               std::vector<std::string>& built_in) {
  sources.pages.resize(kPageCount);
  if (!folder.HasFolder("pages")) {
    problems.Add({"pages", 0, "missing; a pack holds its pages in pages/01.txt to pages/12.txt"});
    return;
  }
  std::vector<std::string> names;
  for (int page = 1; page <= kPageCount; ++page) {
    names.push_back(PageName(page));
    sources.pages[page - 1] = ReadText(folder, names.back(), problems, built_in);
  }
  for (const std::string& stray : folder.Others("pages", names, kMaxStrayPages))
    problems.Add({stray, 0, "not a page; pages/ holds pages/01.txt to pages/12.txt only"});
}

}  // namespace

LoadResult LoadPack(const std::filesystem::path& path) {
  LoadResult result;
  Problem no_folder;
  std::optional<PackFolder> folder = PackFolder::Open(path, no_folder);
  if (!folder) {
    result.problems.push_back(no_folder);
    return result;
  }
  ProblemList problems;
  Sources sources;
  sources.font = ReadText(*folder, kFontName, problems, result.built_in);
  ReadPages(*folder, sources, problems, result.built_in);
  sources.background = ReadText(*folder, kBackgroundName, problems, result.built_in);
  sources.credits = ReadText(*folder, kCreditsName, problems, result.built_in);
  if (std::optional<std::string> png = ReadSource(*folder, kLogoName, problems, result.built_in))
    problems.Run(kLogoName, [&](FileProblems& file) {
      sources.logo = DecodeIndexedPng(*png, kLogoWidth, kLogoHeight, file);
    });

  result.tables = CompileContent(sources, problems);
  result.problems = problems.Sorted();
  result.status = problems.empty() ? LoadStatus::kOk : LoadStatus::kBadPack;
  if (!problems.empty()) result.tables = {};
  return result;
}

}  // namespace pack
