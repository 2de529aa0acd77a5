// Reads a PNG or a JPEG (told apart by their first bytes, not by the name)
// of any colour type into RGBA, with the EXIF orientation it carries.
#pragma once

#include <string>

#include "front/logo_import/picture.h"

namespace logo_import {

// Throws ImportError naming path when the file is missing, of another kind,
// broken or too large.
Picture ReadPicture(const std::string& path);

// The decoders behind ReadPicture, for a file already known to be of their kind.
Picture ReadPngPicture(const std::string& path);
Picture ReadJpegPicture(const std::string& path);

}  // namespace logo_import
