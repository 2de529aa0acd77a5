// Reads a PNG or a JPEG (told apart by their first bytes, not by the name)
// of any colour type into RGBA, with the EXIF orientation it carries.
#pragma once

#include <string>

#include "ship/logo_import/picture.h"

namespace logo_import {

// Throws ImportError naming path when the file is missing, of another kind,
// broken or too large. A decoder that can shrink while it decodes (JPEG, by
// 1/2, 1/4 or 1/8) does so as long as both sides keep at least min_side
// pixels: a photograph of 12 megapixels made into a logo needs far fewer.
Picture ReadPicture(const std::string& path, int min_side);

// The decoders behind ReadPicture, for a file already known to be of their kind.
Picture ReadPngPicture(const std::string& path);
Picture ReadJpegPicture(const std::string& path, int min_side);

}  // namespace logo_import
