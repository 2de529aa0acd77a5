/*
 * Builds a timestamped name in the current folder, trying -2, -3, ... after the stamp until no
 * existing file or folder bears the name.
 */
#include "front/sdl/capture_name.h"

#include <ctime>
#include <filesystem>

namespace sdl {

std::string NewCaptureName(const std::string& extension) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "infoview-%Y%m%d-%H%M%S", &local);
  std::string name = std::string(stamp) + "." + extension;
  for (int n = 2; std::filesystem::exists(name); ++n) {
    name = std::string(stamp) + "-" + std::to_string(n) + "." + extension;
  }
  return name;
}

}  // namespace sdl
