// Putting the picture into the window.
//
// Where the host has graphics hardware, an SDL renderer with vertical sync
// scales the picture (nearest neighbour, whole-number factor, letterboxed)
// and each present waits for the host display's next refresh: no tearing, one
// frame per refresh. Where the only OpenGL is a software rasteriser (a virtual
// X server, a machine without a GPU), its "vertical sync" is a timer and its
// swap a full-window image copy costing milliseconds per frame; the window's
// own surface then does the same job for a fraction of that, updating only the
// rectangle that changed. SDL_RENDER_DRIVER, when set, always gets a renderer.
#pragma once

#include <memory>

#include <SDL.h>

#include "front/sdl/screen_image.h"

namespace sdl {

class Presenter {
 public:
  virtual ~Presenter() = default;
  // Shows image; changed covers everything that differs from what the window
  // showed before. With vertical sync this returns at the host's next refresh.
  virtual void Present(const ScreenImage& image, Rect changed) = 0;
  // Draws the whole window again: it was resized or uncovered.
  virtual void Redraw(const ScreenImage& image) = 0;
  // "renderer NAME, vsync" or "window surface", for the frame log.
  virtual const char* description() const = 0;
};

std::unique_ptr<Presenter> CreatePresenter(SDL_Window* window);

// The two ways, for CreatePresenter. The renderer one refuses a software
// rasteriser unless software_ok, and gives nullptr when there is no renderer.
std::unique_ptr<Presenter> CreateRendererPresenter(SDL_Window* window, bool software_ok);
std::unique_ptr<Presenter> CreateSurfacePresenter(SDL_Window* window);

}  // namespace sdl
