// Pictures made for the import tests: a photograph-like scene (gradients and
// shapes) written as a JPEG with an EXIF orientation tag, RGBA PNGs with
// alpha, and the colours the scene should show where.
#pragma once

#include <stdint.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace testpictures {

using Rgba = std::array<uint8_t, 4>;
// A colour at (u, v) in 0..1 across and down the upright picture.
using Scene = std::function<Rgba(double u, double v)>;

Rgba Photo(double u, double v);           // sky gradient, a sun, hills, a red house
Rgba BadgeWithAlpha(double u, double v);  // a coloured disc and a fading bar on clear

// Writes scene, upright width x height, stored as a camera with the given
// EXIF orientation stores it (1 stores it upright and writes no tag).
void WriteJpeg(const std::string& path, const Scene& scene, int width, int height, int orientation);
// As WriteJpeg, with the tag in an eXIf chunk; RGBA.
void WritePng(const std::string& path, const Scene& scene, int width, int height,
              int orientation = 1);

// A PNG whose header claims width x height, followed by an empty IDAT chunk.
void WritePngClaimingSize(const std::string& path, uint32_t width, uint32_t height);

// Hostile JPEGs: a progressive JPEG's header claiming width x height, cut
// off after its first scan's header; a valid progression of 127 scans; a
// progressive JPEG of side x side pixels whose last scan comes again times
// times.
void WriteJpegClaimingSize(const std::string& path, uint16_t width, uint16_t height);
void WriteJpegOfManyScans(const std::string& path);
void WriteJpegRepeatingItsLastScan(const std::string& path, int times, int side = 64);

}  // namespace testpictures
