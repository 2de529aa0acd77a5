// The shapes of the viewer's screens and tables, and where the screens sit:
// the facts every part of the content compiler measures against. The tables'
// shapes and sizes are those of the viewer's table layout.
#pragma once

#include <cstddef>

#include "viewer/content/table_layout.h"

namespace pack {

constexpr int kScreenWidth = 640;  // pixels
constexpr int kScreenHeight = 480;
constexpr int kScreenColumns = content::kScreenColumns;  // cells of 8x16 pixels
constexpr int kGlyphRows = content::kGlyphRows;

constexpr int kPageCount = content::kPageCount;
constexpr int kPageTitleRows = content::kPageTitleRows;
constexpr int kPageBodyRows = content::kPageBodyRows;
constexpr int kPageRows = content::kPageRows;
constexpr int kBackgroundRows = content::kBackgroundRows;
constexpr int kIndexRows = 3;  // pages 1-5, 6-10 and 11-12
constexpr int kCreditsColumns = content::kCreditsColumns;
constexpr int kCreditsRows = content::kCreditsRows;
constexpr int kLogoWidth = content::kLogoWidth;
constexpr int kLogoHeight = content::kLogoHeight;

// Where the background screen holds each part: page 1's two titles (each
// under its own rule), its body, the rule under the body and the page index.
constexpr int kFirstTitleRow = 8;
constexpr int kTopRuleRow = 10;
constexpr int kSecondTitleRow = 11;
constexpr int kTitleRuleRow = 12;
constexpr int kFirstBodyRow = 13;
constexpr int kBottomRuleRow = 25;
constexpr int kFirstIndexRow = 26;

// A page change paints the new body one pixel line below the background's
// body rows, from line 209 down to line 400 (the bottom rule's top line):
// line 208 keeps the background's blank top line.
constexpr int kChangedBodyTop = kFirstBodyRow * kGlyphRows + 1;

// Where the logo and the credits screen stand on the 640x480 screen.
constexpr int kLogoLeft = 218;
constexpr int kLogoTop = 25;
constexpr int kCreditsLeft = 128;
constexpr int kCreditsTop = 176;

constexpr size_t kPageRecordBytes = content::kPageRecordBytes;
constexpr size_t kPageStoreBytes = content::kPageStoreBytes;
constexpr size_t kBackgroundBytes = content::kBackgroundScreenBytes;
constexpr size_t kCreditsBytes = content::kCreditsScreenBytes;
constexpr size_t kFontBytes = content::kFontDataBytes;
constexpr size_t kLogoBytes = content::kLogoImageBytes;
constexpr size_t kLogoPaletteBytes = content::kLogoPaletteBytes;

}  // namespace pack
