#include "front/sdl/display.h"

#include <cstring>

#include "front/sdl/frame.h"
#include "front/sdl/window_layout.h"

namespace sdl {

bool StartVideo() {
  // A window is not a fullscreen game: let a compositor keep syncing it.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Every Wayland compositor names itself to its clients; probing for one
  // without that only makes libwayland complain on standard error.
  if (SDL_getenv("SDL_VIDEODRIVER") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool shows_nothing = driver == nullptr || std::strcmp(driver, "offscreen") == 0 ||
                             std::strcmp(driver, "dummy") == 0;
  if (shows_nothing && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  return true;
}

SDL_Window* CreateWindow(int scale, bool fullscreen) {
  if (scale == 0) {
    SDL_Rect desktop{0, 0, Frame::kWidth, Frame::kHeight + kDecorationAllowance};
    SDL_GetDisplayUsableBounds(0, &desktop);
    scale = FittingScale(desktop.w, desktop.h);
  }
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window =
      SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       Frame::kWidth * scale, Frame::kHeight * scale, flags);
  if (window == nullptr) return nullptr;
  SDL_SetWindowMinimumSize(window, Frame::kWidth, Frame::kHeight);
  if (fullscreen) SDL_ShowCursor(SDL_DISABLE);
  return window;
}

void SetFullscreen(SDL_Window* window, bool fullscreen) {
  SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_ShowCursor(fullscreen ? SDL_DISABLE : SDL_ENABLE);
}

}  // namespace sdl
