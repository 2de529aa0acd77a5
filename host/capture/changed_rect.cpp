/*
 * Scans two same-sized pictures of palette indices row by row for the smallest rectangle around
 * pixels whose index differs or shows a recoloured entry, and merges rectangles with Union.
 */
#include "host/capture/changed_rect.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace host {

Rect Union(Rect a, Rect b) {
  // An empty side adds nothing; otherwise edges span both, so {0,0,2,2} and {5,5,1,1} give
  // {0,0,6,6}.
  if (a.empty()) return b;
  if (b.empty()) return a;
  const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  const int right = std::max(a.x + a.w, b.x + b.w), bottom = std::max(a.y + a.h, b.y + b.h);
  return {left, top, right - left, bottom - top};
}

Rect ChangedRect(const uint8_t* now, const uint8_t* was, int width, int height,
                 const Recoloured* recoloured) {
  const bool any_recoloured =
      recoloured != nullptr &&
      std::find(recoloured->begin(), recoloured->end(), true) != recoloured->end();
  auto changed = [&](size_t at) {
    return now[at] != was[at] || (any_recoloured && (*recoloured)[now[at]]);
  };
  // Top below zero means no changed row yet; left and right start past either edge so the first
  // changed row sets them.
  int left = width, right = -1, top = -1, bottom = -1;
  for (int y = 0; y < height; ++y) {
    const size_t row = static_cast<size_t>(y) * width;
    // A row of the same indices changed only if it shows a recoloured entry.
    if (!any_recoloured && std::memcmp(now + row, was + row, width) == 0) continue;
    int first = 0;
    while (first < width && !changed(row + first)) ++first;
    if (first == width) continue;
    // Needs no bound: the scan stops at first at the latest, which changed.
    int last = width - 1;
    while (!changed(row + last)) --last;
    left = std::min(left, first);
    right = std::max(right, last);
    if (top < 0) top = y;
    bottom = y;
  }
  if (top < 0) return {};
  // Changes at x 2..4 in rows 1..3 give {2,1,3,3}.
  return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace host
