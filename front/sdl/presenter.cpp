/*
 * Tries a renderer first, allowing a software one only when SDL_RENDER_DRIVER is set, and
 * otherwise uses the window surface.
 */
#include "front/sdl/presenter.h"

namespace sdl {

std::unique_ptr<Presenter> CreatePresenter(SDL_Window* window) {
  const bool renderer_asked_for = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  if (std::unique_ptr<Presenter> presenter = CreateRendererPresenter(window, renderer_asked_for)) {
    return presenter;
  }
  return CreateSurfacePresenter(window);
}

}  // namespace sdl
