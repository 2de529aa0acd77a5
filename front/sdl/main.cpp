// infoview: the viewer on a virtual PC in a window, in real time.
#include "front/sdl/window_front.h"
#include "front/sdl/window_options.h"

int main(int argc, char** argv) {
  const sdl::ParsedOptions parsed = sdl::ParseWindowOptions(argc, argv);
  if (!parsed.options) return parsed.exit_code;
  return sdl::RunWindowFront(*parsed.options);
}
