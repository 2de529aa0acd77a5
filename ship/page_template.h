// The viewer's web page as a template for a pack's page: one HTML file that
// the project's emscripten build made, with a place where a pack's tables go.
#pragma once

#include <string>

#include "pack/tables.h"

namespace ship {

// Empty when text is the page template of this version, else why it is not
// (one line, without the file's name).
std::string CheckPageTemplate(const std::string& text);

// The page for tables: the template with the table segment in its place, as
// base64. text must have passed the check.
std::string FillPageTemplate(std::string text, const pack::Tables& tables);

}  // namespace ship
