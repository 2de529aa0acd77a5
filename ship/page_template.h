// The viewer's web page as a template for a pack's page: one HTML file that
// the project's emscripten build made, with a place where a pack's tables go.
#pragma once

#include <string>

#include "pack/tables.h"

namespace ship {

// A pack's page folder (contentc --web writes it, the studio zips it): the
// page, and the marker file that says what the folder is, so that a later
// --web may replace it.
inline constexpr char kPageFileName[] = "index.html";
inline constexpr char kPageFolderMarker[] = ".infoview-web";
inline constexpr char kPageFolderMarkerText[] =
    "A web page of an infoview pack, written by contentc --web. contentc --web\n"
    "replaces this folder whole when it writes the page again.\n";

// Empty when text is the page template of this version, else why it is not
// (one line, without the file's name).
std::string CheckPageTemplate(const std::string& text);

// The page for tables: the template with the table segment in its place, as
// base64, and the page titled title. text must have passed the check.
std::string FillPageTemplate(std::string text, const pack::Tables& tables,
                             const std::string& title);

}  // namespace ship
