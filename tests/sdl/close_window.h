// What a window manager does when the user clicks a window's close button.
#pragma once

#include <string>

namespace sdltest {

// Sends WM_DELETE_WINDOW to the X window `id` (decimal) on $DISPLAY; false
// when the display cannot be opened.
bool CloseWindow(const std::string& id);

}  // namespace sdltest
