// The shapes of the viewer's screens and tables, and where the screens sit:
// the facts every part of the content compiler measures against.
#pragma once

#include <cstddef>

namespace pack {

constexpr int kScreenWidth = 640;  // pixels
constexpr int kScreenHeight = 480;
constexpr int kScreenColumns = 80;  // cells of 8x16 pixels
constexpr int kGlyphRows = 16;

constexpr int kPageCount = 12;
constexpr int kPageTitleRows = 2;
constexpr int kPageBodyRows = 12;
constexpr int kPageRows = kPageTitleRows + kPageBodyRows;
constexpr int kBackgroundRows = 30;
constexpr int kIndexRows = 3;  // pages 1-5, 6-10 and 11-12
constexpr int kCreditsColumns = 47;
constexpr int kCreditsRows = 8;
constexpr int kLogoWidth = 203;
constexpr int kLogoHeight = 88;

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

constexpr size_t kPageRecordBytes = 2 * kScreenColumns * kPageRows;
constexpr size_t kPageStoreBytes = kPageCount * kPageRecordBytes;
constexpr size_t kBackgroundBytes = 2 * kScreenColumns * kBackgroundRows;
constexpr size_t kCreditsBytes = 2 * kCreditsColumns * kCreditsRows;
constexpr size_t kFontBytes = 256 * kGlyphRows;
constexpr size_t kLogoBytes = kLogoWidth * kLogoHeight;
constexpr size_t kLogoPaletteBytes = 256 * 3;

}  // namespace pack
