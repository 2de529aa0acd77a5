// Where one picture of palette indices differs from another: the smallest
// rectangle around the pixels that changed, so that only it is redrawn or
// recorded.
#pragma once

#include <array>
#include <cstdint>

namespace host {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
};

// The smallest rectangle holding both.
Rect Union(Rect a, Rect b);

// Palette entries whose colour changed: a pixel showing one of them changed
// too, whatever its index.
using Recoloured = std::array<bool, 256>;

// The rectangle around every pixel whose index differs between now and was
// (width x height, row by row), or whose index in now is recoloured; empty
// when there is none.
Rect ChangedRect(const uint8_t* now, const uint8_t* was, int width, int height,
                 const Recoloured* recoloured = nullptr);

}  // namespace host
