// The title of a pack's web page: page 1's two title rows as the viewer
// shows them (their characters, the colour tags gone), spaces collapsed,
// joined by " - "; the pack's name when both rows are blank.
#pragma once

#include <string>

#include "pack/tables.h"

namespace ship {

// As UTF-8 text, not yet escaped for HTML.
std::string PageTitle(const pack::Tables& tables, const std::string& pack_name);

}  // namespace ship
