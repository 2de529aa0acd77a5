// The viewer's entry: runs the whole program and returns its exit code
// (0 after ESC and the closing, 1 when free memory is short, 2 without VBE).
#pragma once

#include <stdint.h>

uint8_t ViewerMain();
