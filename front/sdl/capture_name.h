// Names for the screenshots and recordings the window's keys write into the
// current folder.
#pragma once

#include <string>

namespace sdl {

// infoview-YYYYMMDD-HHMMSS.EXTENSION at the local time, with -2, -3, ...
// added when that name is taken.
std::string NewCaptureName(const std::string& extension);

}  // namespace sdl
