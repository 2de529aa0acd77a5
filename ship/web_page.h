// contentc --web: a pack's web page, the page template the project's
// emscripten build made with the pack's tables filled in. No compiler runs.
#pragma once

#include <filesystem>
#include <string>

#include "pack/tables.h"

namespace ship {

// The template in the data folder: the build tree's when contentc runs from
// there, else the installed one.
std::filesystem::path DefaultPageTemplate();

// index.html for tables, from the template at template_path; false with a
// one-line reason naming the template when it is missing or not a page
// template of this version.
bool PackPage(const pack::Tables& tables, const std::filesystem::path& template_path,
              std::string& page, std::string& error);

// The marker file of a folder --web wrote, which a later --web may replace.
inline constexpr char kPageFolderMarker[] = ".infoview-web";
inline constexpr char kPageFolderMarkerText[] =
    "A web page of an infoview pack, written by contentc --web. contentc --web\n"
    "replaces this folder whole when it writes the page again.\n";

}  // namespace ship
