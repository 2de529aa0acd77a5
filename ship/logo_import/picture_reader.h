// Reads a PNG or a JPEG (told apart by their first bytes, not by the name)
// of any colour type into RGBA, with the EXIF orientation it carries. The
// file is untrusted: only a regular file is read, and only up to a size;
// each decoder checks the size its header claims against the limits and
// against what a file of this length can hold before it decodes.
#pragma once

#include <string>
#include <string_view>

#include "ship/logo_import/picture.h"

namespace logo_import {

// Throws ImportError naming path when the file is missing, of another kind,
// broken or too large. A decoder that can shrink while it decodes (JPEG, by
// 1/2, 1/4 or 1/8) does so as long as both sides keep at least min_side
// pixels: a photograph of 12 megapixels made into a logo needs far fewer.
Picture ReadPicture(const std::string& path, int min_side);

// ReadPicture for a file's bytes already read; path names it in messages.
Picture DecodePicture(const std::string& path, std::string_view bytes, int min_side);

// The decoders behind ReadPicture, for a file's bytes already known to be of
// their kind; path names the file in messages.
Picture ReadPngPicture(const std::string& path, std::string_view bytes);
Picture ReadJpegPicture(const std::string& path, std::string_view bytes, int min_side);

// The refusal of a picture whose header claims more than the limits allow.
[[noreturn]] void RefuseSize(const std::string& path, int64_t width, int64_t height);
// Whether a picture of this size is within the limits.
bool SizeWithinLimits(int64_t width, int64_t height);

}  // namespace logo_import
