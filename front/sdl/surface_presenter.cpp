// The picture through the window's own surface: see presenter.h.
#include "front/sdl/presenter.h"
#include "front/sdl/window_layout.h"

namespace sdl {
namespace {

class SurfacePresenter final : public Presenter {
 public:
  explicit SurfacePresenter(SDL_Window* window) : window_(window) {}
  ~SurfacePresenter() override { SDL_FreeSurface(picture_); }
  SurfacePresenter(const SurfacePresenter&) = delete;
  SurfacePresenter& operator=(const SurfacePresenter&) = delete;

  void Present(const ScreenImage& image, Rect changed) override {
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (target == nullptr) return;
    if (target != target_ || target->w != target_w_ || target->h != target_h_) {
      Redraw(image);
      return;
    }
    SDL_Rect rect = Blit(image, target, {changed.x, changed.y, changed.w, changed.h});
    const SDL_Rect bounds{0, 0, target->w, target->h};
    if (SDL_IntersectRect(&rect, &bounds, &rect)) SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
  }

  void Redraw(const ScreenImage& image) override {
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (target == nullptr) return;
    target_ = target;
    target_w_ = target->w;
    target_h_ = target->h;
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    Blit(image, target, {0, 0, Frame::kWidth, Frame::kHeight});
    SDL_UpdateWindowSurface(window_);
  }

  const char* description() const override { return "window surface"; }

 private:
  // Scales part of the picture into the window; returns where it went.
  SDL_Rect Blit(const ScreenImage& image, SDL_Surface* target, SDL_Rect part) {
    if (picture_ == nullptr) {
      // The image's colours stay where they are for its whole life.
      picture_ = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.colours()),
                                                    Frame::kWidth, Frame::kHeight, 32,
                                                    Frame::kWidth * 4, SDL_PIXELFORMAT_ARGB8888);
    }
    const Placement place = PlacePicture(target->w, target->h);
    SDL_Rect to{place.x + part.x * place.scale, place.y + part.y * place.scale,
                part.w * place.scale, part.h * place.scale};
    if (picture_ != nullptr) SDL_BlitScaled(picture_, &part, target, &to);
    return to;
  }

  SDL_Window* window_;
  SDL_Surface* picture_ = nullptr;
  SDL_Surface* target_ = nullptr;  // the surface Redraw drew on
  int target_w_ = 0, target_h_ = 0;
};

}  // namespace

std::unique_ptr<Presenter> CreateSurfacePresenter(SDL_Window* window) {
  // SDL would otherwise back the surface with a renderer, the cost this way avoids.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return std::make_unique<SurfacePresenter>(window);
}

}  // namespace sdl
