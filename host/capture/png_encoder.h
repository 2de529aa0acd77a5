// Indexed pictures as 8-bit indexed PNG files' bytes: previews, logos and
// shots. Written with libpng on the host; the pack library only reads PNGs,
// so that it builds where libpng does not.
#pragma once

#include <string>

#include "pack/indexed_png.h"

namespace host {

// The file's bytes; empty when libpng fails (it does not, short of memory).
std::string EncodeIndexedPng(const pack::IndexedImage& image);

}  // namespace host
