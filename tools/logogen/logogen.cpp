// logogen: paints the pack's logo (the MOONTIDE lettering over a rising moon,
// mirrored in the water below) and writes it as the indexed PNG the content
// compiler reads. Run by hand after changing the picture:
//
//   logogen viewer/content/logo.png
//
// The picture is painted in full colour with 4x4 supersampling and reduced to
// 6-bit DAC levels, then each of its two layers to its own palette range with
// a k-means clustering: the lettering, moon and water to 24-198, the stars and
// the tag line to 227-249. The viewer fades 227-249 in last, with the page
// index, so the stars and the tag line come out after the lettering. The
// other palette entries get their fixed values.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <vector>

#include "host/capture/png_encoder.h"
#include "pack/dac_colour.h"
#include "pack/indexed_png.h"
#include "pack/logo_rules.h"

namespace {

constexpr int kWidth = 203;
constexpr int kHeight = 88;

struct Vec {
  double x, y;
};
Vec operator-(Vec a, Vec b) {
  return {a.x - b.x, a.y - b.y};
}
double Length(Vec v) {
  return std::hypot(v.x, v.y);
}

struct Colour {
  double r, g, b;
};
Colour operator+(Colour a, Colour b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b};
}
Colour operator*(Colour a, double k) {
  return {a.r * k, a.g * k, a.b * k};
}
Colour Mix(Colour a, Colour b, double t) {
  return a * (1 - t) + b * t;
}

// Signed distances (negative inside) of the stroke primitives.
double Capsule(Vec p, Vec a, Vec b, double radius) {
  Vec pa = p - a, ba = b - a;
  double h = std::clamp((pa.x * ba.x + pa.y * ba.y) / (ba.x * ba.x + ba.y * ba.y), 0.0, 1.0);
  return Length({pa.x - ba.x * h, pa.y - ba.y * h}) - radius;
}

// A box centred on the origin with half size `half`; corners on the right
// rounded by `right`, on the left by `left`.
double RoundBox(Vec p, Vec half, double left, double right) {
  double r = p.x > 0 ? right : left;
  Vec q{std::abs(p.x) - half.x + r, std::abs(p.y) - half.y + r};
  return std::min(std::max(q.x, q.y), 0.0) + Length({std::max(q.x, 0.0), std::max(q.y, 0.0)}) - r;
}

// The lettering: monoline strokes of one weight, letters on a common band.
constexpr double kStroke = 3.6;  // stroke half width
constexpr double kTop = 13;      // top of the letters
constexpr double kLetterHeight = 35;
constexpr double kHorizon = 50;  // the water line

struct Letter {
  char name;
  double width;
};
constexpr Letter kLetters[] = {{'M', 27}, {'O', 25}, {'O', 25}, {'N', 23},
                               {'T', 22}, {'I', 7},  {'D', 24}, {'E', 20}};
constexpr double kGap = 3.2;

double LetterDistance(char name, double w, Vec p) {
  const double r = kStroke, h = kLetterHeight;
  auto stroke = [&](double ax, double ay, double bx, double by) {
    return Capsule(p, {ax, ay}, {bx, by}, r);
  };
  switch (name) {
    case 'M':
      return std::min({stroke(r, r, r, h - r), stroke(w - r, r, w - r, h - r),
                       stroke(r, r, w / 2, h * 0.62), stroke(w - r, r, w / 2, h * 0.62)});
    case 'O':
      return std::abs(
                 RoundBox(p - Vec{w / 2, h / 2}, {w / 2 - r, h / 2 - r}, w / 2 - r, w / 2 - r)) -
             r;
    case 'N':
      return std::min(
          {stroke(r, r, r, h - r), stroke(w - r, r, w - r, h - r), stroke(r, r, w - r, h - r)});
    case 'T':
      return std::min(stroke(r, r, w - r, r), stroke(w / 2, r, w / 2, h - r));
    case 'I':
      return stroke(w / 2, r, w / 2, h - r);
    case 'D':
      return std::abs(RoundBox(p - Vec{w / 2, h / 2}, {w / 2 - r, h / 2 - r}, 0.5, w / 2 - r)) - r;
    case 'E':
      return std::min({stroke(r, r, r, h - r), stroke(r, r, w - r, r),
                       stroke(r, h / 2, w - r - 3, h / 2), stroke(r, h - r, w - r, h - r)});
  }
  return 1e9;
}

double LetteringDistance(Vec p) {
  double total = kGap * 7;
  for (const Letter& l : kLetters) total += l.width;
  double x = (kWidth - total) / 2;
  double best = 1e9;
  for (const Letter& l : kLetters) {
    best = std::min(best, LetterDistance(l.name, l.width, {p.x - x, p.y - kTop}));
    x += l.width + kGap;
  }
  return best;
}

// Chrome: a cold sky above the letters' middle, a warm dusk below.
Colour Chrome(double t) {
  if (t < 0.52) return Mix({0.10, 0.20, 0.62}, {0.80, 0.94, 1.00}, std::pow(t / 0.52, 1.4));
  return Mix({0.30, 0.06, 0.38}, {1.00, 0.62, 0.82}, std::pow((t - 0.52) / 0.48, 0.8));
}

constexpr Vec kMoon{101.5, 31};
constexpr double kMoonRadius = 29;

Colour Sky(Vec p) {
  Colour sky = Mix({0.02, 0.02, 0.10}, {0.10, 0.04, 0.22}, std::clamp(p.y / kHorizon, 0.0, 1.0));
  double d = Length(p - kMoon);
  double glow = std::exp(-std::max(0.0, d - kMoonRadius) / 9) * 0.35;
  sky = sky + Colour{0.55, 0.35, 0.55} * glow;
  if (d < kMoonRadius) {
    double t = (p.y - (kMoon.y - kMoonRadius)) / (2 * kMoonRadius);
    Colour moon = Mix({1.00, 0.96, 0.78}, {1.00, 0.55, 0.45}, std::clamp(t, 0.0, 1.0));
    // Bands cut into the lower moon, thicker towards the horizon.
    double below = p.y - (kMoon.y + 2);
    bool band = below > 0 && std::fmod(below, 5.0) < below / 8;
    double edge = std::clamp(kMoonRadius - d, 0.0, 1.0);
    if (!band) sky = Mix(sky, moon, edge);
  }
  return sky;
}

Colour Scene(Vec p) {
  Colour colour = Sky(p);
  const double e = 0.25;
  double d = LetteringDistance(p);
  if (d < 1.8) {
    double shade = std::clamp(1.8 - d, 0.0, 1.0);
    colour = Mix(colour, {0.01, 0.01, 0.06}, shade);  // the dark outline
  }
  if (d < 0.5) {
    Colour ink = Chrome((p.y - kTop) / kLetterHeight);
    // Bevel: light from the upper left on the stroke's edge.
    double gx = LetteringDistance({p.x + e, p.y}) - LetteringDistance({p.x - e, p.y});
    double gy = LetteringDistance({p.x, p.y + e}) - LetteringDistance({p.x, p.y - e});
    double len = std::hypot(gx, gy) + 1e-9;
    double facing = -(gx + gy) / len / std::sqrt(2.0);
    double rim = std::clamp(1 + d / 1.6, 0.0, 1.0);  // 1 at the edge, 0 deeper in
    if (facing > 0)
      ink = Mix(ink, {1, 1, 1}, facing * rim * 0.7);
    else
      ink = ink * (1 + facing * rim * 0.55);
    colour = Mix(colour, ink, std::clamp(0.5 - d, 0.0, 1.0));
  }
  return colour;
}

// Below the horizon: the scene mirrored, rippled and darkened.
Colour Picture(Vec p) {
  if (p.y < kHorizon) return Scene(p);
  double depth = p.y - kHorizon;
  double ripple = 1.4 * std::sin(p.y * 1.7) * std::min(1.0, depth / 6);
  Colour mirrored = Scene({p.x + ripple, kHorizon - depth * 1.55});
  double fade = std::max(0.0, 0.62 - depth * 0.022);
  bool trough = std::fmod(depth, 3.0) > 2.1;
  Colour water = Colour{0.45, 0.65, 1.0} * 0.05;
  Colour c = Mix(water, {mirrored.r * 0.75, mirrored.g * 0.85, mirrored.b}, fade);
  if (trough) c = c * 0.55;
  if (depth < 0.8) c = c + Colour{0.30, 0.30, 0.45};  // the water line itself
  return c;
}

// A small pixel font for the tag line, 5 rows tall.
const std::map<char, std::vector<const char*>> kTagFont = {
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}},
    {'C', {"###", "#..", "#..", "#..", "###"}},
    {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'F', {"###", "#..", "##.", "#..", "#.."}},
    {'I', {"###", ".#.", ".#.", ".#.", "###"}},
    {'K', {"#.#", "#.#", "##.", "#.#", "#.#"}},
    {'M', {"#...#", "##.##", "#.#.#", "#...#", "#...#"}},
    {'O', {"###", "#.#", "#.#", "#.#", "###"}},
    {'P', {"###", "#.#", "###", "#..", "#.."}},
    {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'S', {"###", "#..", "###", "..#", "###"}},
    {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'U', {"#.#", "#.#", "#.#", "#.#", "###"}},
    {'W', {"#...#", "#...#", "#.#.#", "##.##", "#...#"}},
    {'3', {"###", "..#", ".##", "..#", "###"}},
    {'.', {".", ".", "#", ".", "."}},
    {' ', {"..", "..", "..", "..", ".."}}};

void DrawTagLine(std::vector<Colour>& pixels, std::vector<bool>& late, const char* text, int y) {
  int width = 0;
  for (const char* c = text; *c; ++c) width += static_cast<int>(strlen(kTagFont.at(*c)[0])) + 1;
  int x = (kWidth - width + 1) / 2;
  for (const char* c = text; *c; ++c) {
    const auto& glyph = kTagFont.at(*c);
    int w = static_cast<int>(strlen(glyph[0]));
    for (int r = 0; r < 5; ++r)
      for (int k = 0; k < w; ++k)
        if (glyph[r][k] == '#') {
          double t = double(x + k) / kWidth;
          pixels[(y + r) * kWidth + x + k] = Mix({0.45, 0.85, 1.0}, {1.0, 0.55, 0.85}, t);
          late[(y + r) * kWidth + x + k] = true;
        }
    x += w + 1;
  }
}

void AddStars(std::vector<Colour>& pixels, std::vector<bool>& late) {
  std::mt19937 random(1996);
  for (int i = 0; i < 60; ++i) {
    int x = static_cast<int>(random() % kWidth), y = static_cast<int>(random() % (int)kHorizon);
    Vec p{x + 0.5, y + 0.5};
    if (Length(p - kMoon) < kMoonRadius + 6 || LetteringDistance(p) < 4) continue;
    double level = 0.35 + 0.5 * (random() % 100) / 100.0;
    pixels[y * kWidth + x] = Colour{0.8, 0.85, 1.0} * level;
    late[y * kWidth + x] = true;
  }
}

using Dac = std::array<int, 3>;

Dac ToDac(Colour c) {
  auto level = [](double v) { return std::clamp(static_cast<int>(std::lround(v * 63)), 0, 63); };
  return {level(c.r), level(c.g), level(c.b)};
}

int Distance(const Dac& a, const Dac& b) {
  int dr = a[0] - b[0], dg = a[1] - b[1], db = a[2] - b[2];
  return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// Reduces the colours to at most `count` centres (k-means, weighted by use).
std::vector<Dac> Cluster(const std::map<Dac, int>& uses, size_t count) {
  std::vector<Dac> colours;
  std::vector<int> weights;
  for (const auto& [c, n] : uses) colours.push_back(c), weights.push_back(n);
  if (colours.size() <= count) return colours;
  // Start from evenly spread colours in order of brightness.
  std::vector<size_t> order(colours.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return colours[a][0] + colours[a][1] + colours[a][2] <
           colours[b][0] + colours[b][1] + colours[b][2];
  });
  std::vector<std::array<double, 3>> centres;
  for (size_t k = 0; k < count; ++k) {
    const Dac& c = colours[order[k * order.size() / count]];
    centres.push_back({double(c[0]), double(c[1]), double(c[2])});
  }
  std::vector<size_t> owner(colours.size());
  for (int round = 0; round < 30; ++round) {
    for (size_t i = 0; i < colours.size(); ++i) {
      int best = 1 << 30;
      for (size_t k = 0; k < count; ++k) {
        Dac centre{int(std::lround(centres[k][0])), int(std::lround(centres[k][1])),
                   int(std::lround(centres[k][2]))};
        int d = Distance(colours[i], centre);
        if (d < best) best = d, owner[i] = k;
      }
    }
    std::vector<std::array<double, 4>> sums(count, {0, 0, 0, 0});
    for (size_t i = 0; i < colours.size(); ++i)
      for (int j = 0; j < 3; ++j) sums[owner[i]][j] += colours[i][j] * weights[i];
    for (size_t i = 0; i < colours.size(); ++i) sums[owner[i]][3] += weights[i];
    for (size_t k = 0; k < count; ++k)
      if (sums[k][3] > 0)
        for (int j = 0; j < 3; ++j) centres[k][j] = sums[k][j] / sums[k][3];
  }
  std::vector<Dac> result;
  for (const auto& c : centres)
    result.push_back({int(std::lround(c[0])), int(std::lround(c[1])), int(std::lround(c[2]))});
  std::sort(result.begin(), result.end());
  result.erase(std::unique(result.begin(), result.end()), result.end());
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: logogen OUTPUT.png\n");
    return 64;
  }
  std::vector<Colour> pixels(kWidth * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      Colour sum{0, 0, 0};
      for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) sum = sum + Picture({x + (i + 0.5) / 4, y + (j + 0.5) / 4});
      pixels[y * kWidth + x] = sum * (1.0 / 16);
    }
  std::vector<bool> late(pixels.size(), false);
  AddStars(pixels, late);
  DrawTagLine(pixels, late, "DRIFTWOOD AUDIO . MUSIC PACK 3", 80);

  pack::IndexedImage image{kWidth, kHeight, std::vector<uint8_t>(kWidth * kHeight, 0), {}};
  image.palette.assign(256, pack::Rgb{0, 0, 0});
  for (int i = 200; i <= 225; ++i) {
    uint8_t grey = pack::DacTo8Bit(i % 2 == 0 ? 21 : 42);
    image.palette[i] = {grey, grey, grey};
  }
  for (bool layer : {false, true}) {
    std::vector<int> slots;
    for (int i = 0; i < 256; ++i)
      if (pack::IsLogoColour(i) && (i >= 227) == layer) slots.push_back(i);
    std::map<Dac, int> uses;
    for (size_t p = 0; p < pixels.size(); ++p)
      if (late[p] == layer && ToDac(pixels[p]) != Dac{0, 0, 0}) ++uses[ToDac(pixels[p])];
    std::vector<Dac> palette = Cluster(uses, slots.size());
    for (size_t k = 0; k < palette.size(); ++k)
      for (int j = 0; j < 3; ++j)
        image.palette[slots[k]][j] = pack::DacTo8Bit(static_cast<uint8_t>(palette[k][j]));
    for (size_t p = 0; p < pixels.size(); ++p) {
      if (late[p] != layer || ToDac(pixels[p]) == Dac{0, 0, 0}) continue;
      int best = 1 << 30;
      for (size_t k = 0; k < palette.size(); ++k) {
        int d = Distance(ToDac(pixels[p]), palette[k]);
        if (d < best) best = d, image.pixels[p] = static_cast<uint8_t>(slots[k]);
      }
    }
    printf("%s: %zu colours, %zu in the palette\n", layer ? "stars and tag line" : "lettering",
           uses.size(), palette.size());
  }
  std::ofstream out(argv[1], std::ios::binary);
  const std::string bytes = host::EncodeIndexedPng(image);
  if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
    fprintf(stderr, "logogen: cannot write %s\n", argv[1]);
    return 2;
  }
  return 0;
}
