// The viewer's entry: runs the whole program and returns its exit code.
#pragma once

#include <stdint.h>

namespace viewer {

constexpr uint8_t kExitDone = 0;      // after ESC and the closing
constexpr uint8_t kExitNoMemory = 1;  // free memory is short
constexpr uint8_t kExitNoSvga =
    2;  // no VBE, no 640x480 mode with 256 colours, or a failed mode set

}  // namespace viewer

uint8_t ViewerMain();
