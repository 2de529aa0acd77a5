// A pack's compiled tables as one block of bytes (pack::TableBlock): how
// contentc hands a pack to the executable and to the web page it writes.
#pragma once

#include <stdint.h>

#include "viewer/content/table_layout.h"
#include "viewer/content/table_set.h"

namespace host {

// The table set whose arrays lie in block, content::kTableBlockBytes long.
inline TableSet TableSetInBlock(const uint8_t* block) {
  using namespace content;
  return {block + TableOffset(kPageStore),     block + TableOffset(kBackgroundScreen),
          block + TableOffset(kCreditsScreen), block + TableOffset(kFontData),
          block + TableOffset(kLogoImage),     block + TableOffset(kLogoPalette)};
}

}  // namespace host
