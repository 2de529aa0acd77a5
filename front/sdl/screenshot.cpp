#include "front/sdl/screenshot.h"

#include <ctime>
#include <filesystem>

#include "front/headless/png_writer.h"

namespace sdl {
namespace {

std::string FreeName() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "infoview-%Y%m%d-%H%M%S", &local);
  std::string name = std::string(stamp) + ".png";
  for (int n = 2; std::filesystem::exists(name); ++n) {
    name = std::string(stamp) + "-" + std::to_string(n) + ".png";
  }
  return name;
}

}  // namespace

std::string SaveScreenshot(const Frame& frame) {
  const std::string name = FreeName();
  const machine::FrameView view{true, Frame::kWidth, Frame::kHeight, frame.pixels.data(),
                                frame.dac.data()};
  std::string error;
  if (!headless::SaveIndexedPng(view, name, error)) return "screenshot not saved: " + error;
  return "screenshot saved to " + name;
}

}  // namespace sdl
