/*
 * Turns inflated PNG image data into one byte per pixel. ForEachPass walks either one full pass or
 * the seven Adam7 passes, skips passes with no pixels, and gives each pass's width, height and
 * packed row size. ScanlineBytes sums these to size the data. ReadScanlines walks the same passes
 * to unfilter each row in place and scatter its indices into the full picture, so both must walk
 * the passes alike for the offsets to agree.
 */
#include "pack/png_scanlines.h"

#include <cstdlib>
#include <span>

namespace pack {

namespace {

// A pass of the picture: every step-th pixel from a start, across and down.
struct Pass {
  int x0, y0, dx, dy;
};
constexpr Pass kWhole[] = {{0, 0, 1, 1}};
constexpr Pass kAdam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                           {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

template <typename Visit>
void ForEachPass(const ScanlineLayout& layout, Visit visit) {
  // The pixels from start on at each step, e.g. size 10, start 4, step 8 gives (10-4+7)/8 = 1
  // (only x = 4); size 4, start 4 gives 0.
  const auto count = [](int size, int start, int step) {
    return size > start ? (size - start + step - 1) / step : 0;
  };
  const std::span<const Pass> passes =
      layout.interlaced ? std::span<const Pass>(kAdam7) : std::span<const Pass>(kWhole);
  for (const Pass& pass : passes) {
    const int width = count(layout.width, pass.x0, pass.dx);
    const int height = count(layout.height, pass.y0, pass.dy);
    if (width > 0 && height > 0)
      visit(pass, width, height, (static_cast<size_t>(width) * layout.depth + 7) / 8);
  }
}

// Picks the neighbour nearest a+b-c, ties going to a, then b. Example: a=10, b=20, c=15 gives p=15
// and distances 5, 5, 0, so c.
uint8_t Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Undoes a row's filter in place against the row above (nullptr: none). An
// index is at most a byte, so the byte to the left is the neighbour.
bool Unfilter(int filter, uint8_t* row, const uint8_t* above, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    // row[i-1] is already unfiltered, as each filter works on rebuilt bytes, so the row must be
    // undone left to right.
    const int a = i > 0 ? row[i - 1] : 0;
    const int b = above ? above[i] : 0;
    const int c = above && i > 0 ? above[i - 1] : 0;
    switch (filter) {
      case 0:
        break;
      case 1:
        row[i] = static_cast<uint8_t>(row[i] + a);
        break;
      case 2:
        row[i] = static_cast<uint8_t>(row[i] + b);
        break;
      case 3:
        // The sum is taken as int, so (a+b)/2 cannot wrap before it is halved.
        row[i] = static_cast<uint8_t>(row[i] + (a + b) / 2);
        break;
      case 4:
        row[i] = static_cast<uint8_t>(row[i] + Paeth(a, b, c));
        break;
      default:
        return false;
    }
  }
  return true;
}

}  // namespace

size_t ScanlineBytes(const ScanlineLayout& layout) {
  size_t total = 0;
  // Each row is its filter byte plus its packed bytes, e.g. 3x2 at depth 8 without interlacing
  // gives 2*(1+3) = 8.
  ForEachPass(layout, [&](const Pass&, int, int height, size_t row) {
    total += static_cast<size_t>(height) * (1 + row);
  });
  return total;
}

bool ReadScanlines(std::vector<uint8_t> data, const ScanlineLayout& layout,
                   std::vector<uint8_t>& pixels, std::string& why) {
  pixels.assign(static_cast<size_t>(layout.width) * layout.height, 0);
  const int depth = layout.depth, mask = (1 << depth) - 1;
  size_t at = 0;
  bool ok = true;
  ForEachPass(layout, [&](const Pass& pass, int width, int height, size_t row_size) {
    // Each pass is filtered as a picture of its own, so its first row has no row above.
    const uint8_t* above = nullptr;
    for (int y = 0; y < height && ok; ++y) {
      const int filter = data[at];
      uint8_t* row = &data[at + 1];
      if (!Unfilter(filter, row, above, row_size)) {
        why = "a row has an unknown filter (" + std::to_string(filter) + ")";
        ok = false;
        // This leaves only the current pass; ok being false keeps every later pass's row loop from
        // running.
        return;
      }
      uint8_t* line = &pixels[static_cast<size_t>(pass.y0 + y * pass.dy) * layout.width];
      for (int x = 0; x < width; ++x) {
        const size_t bit = static_cast<size_t>(x) * depth;
        // Indices are packed from the high bits down, e.g. depth 2, x=1 is bit 2, shifted by 8-2-2
        // = 4 and masked with 3.
        line[pass.x0 + x * pass.dx] =
            static_cast<uint8_t>(row[bit / 8] >> (8 - depth - bit % 8) & mask);
      }
      // above points into data, which was taken by value so its rows can be unfiltered in place
      // and used as the next row's neighbours.
      above = row;
      at += 1 + row_size;
    }
  });
  return ok;
}

}  // namespace pack
