// The screenshot key: the picture on screen as an indexed PNG in the current
// folder, in the format of infoview-headless --shot.
#pragma once

#include <string>

#include "front/sdl/frame.h"

namespace sdl {

// Writes frame under a new capture name. Returns the one line to report: the
// file's name, or why it could not be written.
std::string SaveScreenshot(const Frame& frame);

}  // namespace sdl
