// Text from outside (a pack, a file name, a command line) made safe to show
// on a terminal or in a window's title: control characters and bytes that
// are not UTF-8 are shown escaped, so that no text in a message can move a
// cursor, retitle a window or clear a screen.
#pragma once

#include <string>
#include <string_view>

namespace pack {

// The text with each control character written out: C0 and DEL as \x1b,
// C1 as \u009b, and each byte that is not valid UTF-8 as \xff. Other
// characters stay as they are; text that holds none of these comes back
// unchanged, so shown text may be shown again.
std::string ShownText(std::string_view text);

// A piece of a source quoted in a message: at most 40 characters, cut with
// "..." after them when it is longer.
std::string Excerpt(std::string_view text);

}  // namespace pack
