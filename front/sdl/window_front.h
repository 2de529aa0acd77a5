// The window front: the viewer runs on a worker thread on the virtual PC with
// the real clock; this thread owns SDL (events, the window, presenting).
#pragma once

#include "front/sdl/window_options.h"

namespace sdl {

// Opens the window and runs the viewer until it exits (its exit code) or the
// window is closed (0). host::kExitNoDisplay when there is no display.
int RunWindowFront(const WindowOptions& options);

}  // namespace sdl
