/*
 * Compiles a pack folder once for a run and turns the load's status into messages, tables and an
 * exit code. TablesInUse then points the viewer's table accessors at the pack's tables while it
 * lives, and back at the built-in ones when it is destroyed.
 */
#include "host/run/pack_content.h"

#include <cstdio>

#include "host/cli/exit_codes.h"
#include "host/cli/say.h"
#include "pack/problem_text.h"
#include "viewer/content/table_set.h"

namespace host {

std::string BuiltInLine(const std::filesystem::path& folder, const pack::LoadResult& result) {
  if (result.built_in.empty()) return {};
  std::string files;
  // Joins the names with ", ", so files a and b give "a, b" and "ones are" follows.
  for (const std::string& file : result.built_in) files += (files.empty() ? "" : ", ") + file;
  return folder.string() + " has no " + files + ": the built-in " +
         (result.built_in.size() == 1 ? "one is" : "ones are") + " used";
}

LoadedPack LoadPackForRun(std::string_view program, const std::filesystem::path& folder) {
  pack::LoadResult result = pack::LoadPack(folder);
  const auto say = [program](const std::string& line) { Say(program, line); };
  switch (result.status) {
    case pack::LoadStatus::kOk: {
      // The line is built from result.built_in before that vector is moved into the returned
      // value.
      std::string line = BuiltInLine(folder, result);
      if (!line.empty()) say(line);
      return {std::move(result.tables), kExitViewerDone, std::move(line),
              std::move(result.built_in)};
    }
    case pack::LoadStatus::kNoFolder:
      say(result.error);
      return {std::nullopt, kExitNoPack, {}, {}};
    case pack::LoadStatus::kBadPack:
      break;
  }
  // Only kBadPack reaches this point; every problem line is said before the exit code is returned.
  for (const std::string& line : pack::ProblemLines(result.problems, folder.string()))
    SayProblem(line);
  return {std::nullopt, kExitBadPack, {}, {}};
}

TablesInUse::TablesInUse(pack::Tables tables) : tables_(std::move(tables)) {
  // These are pointers into tables_, which this object owns, so they are valid only while it
  // lives.
  UseTables({tables_.page_store.data(), tables_.background.data(), tables_.credits.data(),
             tables_.font.data(), tables_.logo.data(), tables_.logo_palette.data()});
}

TablesInUse::~TablesInUse() {
  UseTables(BuiltInTables());
}

}  // namespace host
