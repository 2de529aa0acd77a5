// contentc --web: a pack's web page, the page template the project's
// emscripten build made with the pack's tables filled in. No compiler runs.
#pragma once

#include <filesystem>
#include <string>

#include "pack/tables.h"

namespace ship {

// index.html for tables, titled after the pack (page_title.h; pack_name
// when page 1's titles are blank), from the template at template_path, or
// when it is empty from page-template.html in the data folder (as
// PackExecutable finds its template); false with a one-line reason naming
// the template, or every place looked in, when it is missing or not a page
// template of this version.
bool PackPage(const pack::Tables& tables, const std::string& pack_name,
              std::filesystem::path template_path, std::string& page, std::string& error);

}  // namespace ship
