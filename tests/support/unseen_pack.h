// A pack nobody on the project wrote, for the screen tests of every front:
// the built-in pack with other words on page 1 and the credits, and on page 2
// a framed track list in code page 437's box, block and accented characters.
// The built-in font stands in for the font.txt it leaves out. Page 2 at rest
// is checked against a reference drawing of its own: the cells as the test
// laid them out (their codes by glibc's iconv), drawn from the font file's
// bits.
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/screenshot.h"

namespace testsupport {

void WriteUnseenPack(const std::filesystem::path& folder);

// Where an indexed screenshot of page 2 at rest (after a page change) differs
// from the reference drawing of its body, palette index for palette index;
// empty when it shows it pixel for pixel. The other fronts' screens are then
// compared with that screenshot.
std::string UnseenPageDifference(const Screenshot& shot);

}  // namespace testsupport
