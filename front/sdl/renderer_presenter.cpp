// The picture through an SDL renderer with vertical sync: see presenter.h.
#include <SDL_opengl.h>

#include <cstring>
#include <string>

#include "front/sdl/presenter.h"

namespace sdl {
namespace {

// OpenGL drawn by the CPU reports itself as hardware; its GL_RENDERER says.
bool DrawsInSoftware(SDL_Renderer* renderer) {
  // A renderer whose info cannot be read counts as software, so the window surface is used
  // instead.
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return true;
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) return true;
  // Only an OpenGL renderer can hide a CPU rasteriser behind the hardware flag; any other is taken
  // at its flags.
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  // glGetString is looked up at run time and asks the renderer's GL context; when it cannot be
  // had, the renderer is kept.
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = get_string != nullptr ? get_string(GL_RENDERER) : nullptr;
  if (name == nullptr) return false;
  const char* text = reinterpret_cast<const char*>(name);
  // A GL_RENDERER containing any of these names is drawn by the CPU.
  for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
    if (std::strstr(text, software) != nullptr) return true;
  }
  return false;
}

class RendererPresenter final : public Presenter {
 public:
  RendererPresenter(SDL_Renderer* renderer, SDL_Texture* texture)
      : renderer_(renderer), texture_(texture) {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_, &info);
    description_ = std::string("renderer ") + info.name +
                   ((info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 ? ", vsync" : ", no vsync");
  }
  ~RendererPresenter() override {
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
  }
  RendererPresenter(const RendererPresenter&) = delete;
  RendererPresenter& operator=(const RendererPresenter&) = delete;

  void Present(const ScreenImage& image, Rect changed) override {
    const SDL_Rect rect{changed.x, changed.y, changed.w, changed.h};
    // The source starts at the changed rectangle's top-left in the full image, and each row steps
    // a whole image row of 4-byte pixels: a change at x 10, y 20 reads from 20 * kWidth + 10.
    SDL_UpdateTexture(texture_, &rect, image.colours() + changed.y * Frame::kWidth + changed.x,
                      Frame::kWidth * 4);
    Draw();
  }
  // The texture still holds the last picture, so redrawing needs no upload.
  void Redraw(const ScreenImage&) override { Draw(); }
  const char* description() const override { return description_.c_str(); }

 private:
  void Draw() {
    // Clearing to black paints the letterbox bars; the copy fills the logical size, which the
    // renderer scales by a whole number.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

  SDL_Renderer* renderer_;
  SDL_Texture* texture_;
  std::string description_;
};

}  // namespace

std::unique_ptr<Presenter> CreateRendererPresenter(SDL_Window* window, bool software_ok) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) return nullptr;
  // Here nullptr sends CreatePresenter on to the window surface.
  if (!software_ok && DrawsInSoftware(renderer)) {
    SDL_DestroyRenderer(renderer);
    return nullptr;
  }
  // Letterboxed at a whole-number scale, in the drawable's real pixels.
  SDL_RenderSetLogicalSize(renderer, Frame::kWidth, Frame::kHeight);
  SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
  // Set before the texture is made, since SDL reads this hint when a texture is created.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                        Frame::kWidth, Frame::kHeight);
  if (texture == nullptr) {
    SDL_DestroyRenderer(renderer);
    return nullptr;
  }
  return std::make_unique<RendererPresenter>(renderer, texture);
}

}  // namespace sdl
