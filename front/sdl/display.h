// SDL's video, and the window the picture goes into.
#pragma once

#include <SDL.h>

namespace sdl {

// Starts SDL's video on a real display (X11, Wayland, ...). SDL falls back to
// drivers that show nothing ("offscreen", "dummy") when there is none; those
// count as no display unless SDL_VIDEODRIVER asks for them. False, with SDL
// shut down again, when there is no display.
bool StartVideo();

// The window's title, but while an edited pack breaks a rule.
inline constexpr const char* kWindowTitle = "infoview";

// A resizable, high-DPI aware window, hidden until the first picture: 640x480
// times scale, or the largest whole-number scale that fits the desktop when
// scale is 0; full screen on the desktop's resolution when fullscreen.
SDL_Window* CreateWindow(int scale, bool fullscreen);

void SetFullscreen(SDL_Window* window, bool fullscreen);

}  // namespace sdl
