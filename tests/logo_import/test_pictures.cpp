/*
 * Writes the pictures that the logo import tests read. A scene maps a point (u, v) in the unit
 * square to RGBA. WriteJpeg and WritePng sample the scene into the frame that a camera turned by
 * the EXIF orientation would store, then tag that orientation. The hostile writers take a small
 * progressive JPEG from ProgressiveJpeg, find its scans with ScanStarts, and bend it into files
 * that claim huge sizes, hold too many scans or repeat a scan. WritePngClaimingSize builds its PNG
 * by hand.
 */
#include "tests/logo_import/test_pictures.h"

// jpeglib.h needs FILE and size_t declared before it.
#include <stddef.h>
#include <stdio.h>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace testpictures {

namespace {

// Clamps to 0..255 before rounding half away from zero: 270 gives 255, and 127.5 gives 128.
uint8_t Channel(double value) {
  return static_cast<uint8_t>(std::lround(std::fmin(255.0, std::fmax(0.0, value))));
}

// The scene's pixel that a camera stores at (sx, sy) of its stored frame.
Rgba Stored(const Scene& scene, int width, int height, int orientation, int sx, int sy) {
  // Inverse of turning upright: where the stored pixel lands upright.
  int x = sx, y = sy;
  // Only orientations 3, 6 and 8 move the pixel. With orientation 6 and an upright width of 600,
  // stored pixel (0, 0) comes from upright (599, 0).
  switch (orientation) {
    case 6:
      x = width - 1 - sy, y = sx;
      break;  // stored a quarter turn anticlockwise
    case 8:
      x = sy, y = height - 1 - sx;
      break;
    case 3:
      x = width - 1 - sx, y = height - 1 - sy;
      break;
  }
  return scene((x + 0.5) / width, (y + 0.5) / height);
}

// An APP1 EXIF block, big-endian TIFF, one IFD entry: the orientation.
std::vector<uint8_t> ExifBlock(int orientation) {
  // WriteJpeg writes the whole block as APP1; WritePng drops its first six bytes, the prefix, and
  // keeps the TIFF part.
  return {'E',  'x',  'i', 'f', 0, 0, 'M', 'M', 0, 42,
          0,    0,    0,   8,  // header, IFD at 8
          0,    1,             // one entry
          0x01, 0x12, 0,   3,   0, 0, 0,   1,   0, static_cast<uint8_t>(orientation),
          0,    0,    0,   0,   0, 0};  // no next IFD
}

}  // namespace

// Later tests paint over earlier ones, so the house covers the hills, the hills the sun and the
// sun the sky. Alpha is always 255, and (0.75, 0.25) gives (250, 220, 60).
Rgba Photo(double u, double v) {
  double r = 60 + 120 * v, g = 110 + 90 * v, b = 230 - 80 * v;                       // sky
  if (std::hypot(u - 0.75, v - 0.25) < 0.12) r = 250, g = 220, b = 60;               // sun
  if (v > 0.65 + 0.08 * std::sin(u * 9)) r = 40 + 60 * u, g = 140 - 50 * v, b = 50;  // hills
  if (u > 0.15 && u < 0.4 && v > 0.45 && v < 0.8) r = 200, g = 40, b = 30;           // house
  return {Channel(r), Channel(g), Channel(b), 255};
}

// An opaque ellipse, then a rectangle whose alpha rises from 0 at u 0.55 to 255 at u 0.95. At u
// 0.75 the alpha is 127.5, rounded to 128.
Rgba BadgeWithAlpha(double u, double v) {
  if (std::hypot((u - 0.3) * 3, v - 0.5) < 0.4) return {30, 200, 120, 255};
  if (u > 0.55 && u < 0.95 && v > 0.3 && v < 0.7)
    return {240, 90, 200, Channel(255 * (u - 0.55) / 0.4)};
  return {255, 255, 255, 0};  // clear: shows black whatever its colour
}

void WriteJpeg(const std::string& path, const Scene& scene, int width, int height,
               int orientation) {
  // Orientations 5 and up store the frame a quarter turn round, so width and height swap: 600x400
  // upright is stored as 400x600.
  bool swapped = orientation >= 5;
  int stored_width = swapped ? height : width, stored_height = swapped ? width : height;
  FILE* file = fopen(path.c_str(), "wb");
  if (!file) throw std::runtime_error("cannot write " + path);
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = stored_width;
  info.image_height = stored_height;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  // The marker must go after jpeg_start_compress and before the first scanline. Orientation 1
  // files carry no EXIF at all.
  if (orientation != 1) {
    std::vector<uint8_t> exif = ExifBlock(orientation);
    jpeg_write_marker(&info, JPEG_APP0 + 1, exif.data(), static_cast<unsigned>(exif.size()));
  }
  std::vector<uint8_t> row(3 * stored_width);
  for (int sy = 0; sy < stored_height; ++sy) {
    for (int sx = 0; sx < stored_width; ++sx) {
      Rgba c = Stored(scene, width, height, orientation, sx, sy);
      for (int k = 0; k < 3; ++k) row[3 * sx + k] = c[k];
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  fclose(file);
}

void WritePng(const std::string& path, const Scene& scene, int width, int height, int orientation) {
  bool swapped = orientation >= 5;
  int stored_width = swapped ? height : width, stored_height = swapped ? width : height;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = stored_width;
  image.height = stored_height;
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(4 * stored_width * stored_height);
  for (int y = 0; y < stored_height; ++y)
    for (int x = 0; x < stored_width; ++x) {
      Rgba c = Stored(scene, width, height, orientation, x, y);
      std::copy(c.begin(), c.end(), &pixels[4 * (y * stored_width + x)]);
    }
  std::vector<uint8_t> png;
  size_t size = 0;
  // A null buffer asks only for the size needed; the second call then encodes into a buffer of
  // that size.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr))
    throw std::runtime_error("cannot encode " + path);
  png.resize(size);
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr))
    throw std::runtime_error("cannot encode " + path);
  if (orientation != 1) {
    // An eXIf chunk right after IHDR (8 + 25 bytes in): the TIFF part of
    // the EXIF block, without "Exif\0\0".
    std::vector<uint8_t> exif = ExifBlock(orientation);
    std::vector<uint8_t> chunk(4, 0);
    // The length counts only the data, which is the block minus its six-byte prefix, not the type
    // or the CRC.
    uint32_t length = static_cast<uint32_t>(exif.size() - 6);
    for (int i = 0; i < 4; ++i) chunk[i] = static_cast<uint8_t>(length >> (24 - 8 * i));
    chunk.insert(chunk.end(), {'e', 'X', 'I', 'f'});
    chunk.insert(chunk.end(), exif.begin() + 6, exif.end());
    // PNG's CRC covers the chunk type and data, so it starts after the four length bytes.
    uint32_t crc = static_cast<uint32_t>(crc32(0, &chunk[4], length + 4));
    for (int i = 0; i < 4; ++i) chunk.push_back(static_cast<uint8_t>(crc >> (24 - 8 * i)));
    // 33 is the 8-byte signature plus IHDR's 25 bytes: 4 for the length, 4 for the type, 13 of
    // data and 4 for the CRC.
    png.insert(png.begin() + 33, chunk.begin(), chunk.end());
  }
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// Writes the signature, an IHDR claiming width by height as 8-bit RGB, and an empty IDAT with
// nothing after it. The file therefore holds no pixel data for the size it claims. For example, a
// width of 8000 is stored big-endian as 0, 0, 0x1F, 0x40.
void WritePngClaimingSize(const std::string& path, uint32_t width, uint32_t height) {
  uint8_t ihdr[17] = {'I', 'H', 'D', 'R'};
  for (int i = 0; i < 4; ++i) {
    ihdr[4 + i] = static_cast<uint8_t>(width >> (24 - 8 * i));
    ihdr[8 + i] = static_cast<uint8_t>(height >> (24 - 8 * i));
  }
  ihdr[12] = 8;  // 8 bits, RGB
  ihdr[13] = 2;
  auto put32 = [](std::ofstream& file, uint32_t value) {
    for (int i = 0; i < 4; ++i) file.put(static_cast<char>(value >> (24 - 8 * i)));
  };
  std::ofstream file(path, std::ios::binary);
  file.write("\x89PNG\r\n\x1a\n", 8);
  put32(file, 13);
  file.write(reinterpret_cast<const char*>(ihdr), sizeof ihdr);
  put32(file, static_cast<uint32_t>(crc32(0, ihdr, sizeof ihdr)));
  put32(file, 0);
  file.write("IDAT", 4);
  put32(file, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>("IDAT"), 4)));
}

namespace {

// A grey gradient as a progressive JPEG in memory; with ac_bands, a scan
// script of its own: the DC, then each of the 63 AC coefficients in a first
// scan and a refinement scan of its own (127 scans, a valid progression).
std::string ProgressiveJpeg(int width, int height, bool ac_bands) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = 1;
  info.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&info);
  jpeg_simple_progression(&info);
  // A DC scan, then a first pass and a refinement pass for each of the 63 AC coefficients: 1 + 2 ×
  // 63 = 127 scans. info keeps only a pointer to this script, and scans stays alive until the end
  // of the function.
  std::vector<jpeg_scan_info> scans(1, jpeg_scan_info{1, {0}, 0, 0, 0, 0});
  for (int k = 1; k < 64; ++k) {
    scans.push_back({1, {0}, k, k, 0, 1});
    scans.push_back({1, {0}, k, k, 1, 0});
  }
  if (ac_bands) {
    info.scan_info = scans.data();
    info.num_scans = static_cast<int>(scans.size());
  }
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row(width);
  for (int y = 0; y < height; ++y) {
    // At 16x16, x + y runs up to 30, so the brightest pixel is 30 × 255 / 32 = 239 in integer
    // division.
    for (int x = 0; x < width; ++x) row[x] = static_cast<uint8_t>((x + y) * 255 / (width + height));
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // jpeg_mem_dest allocated the buffer with malloc, so it is copied out and then released with
  // free.
  std::string bytes(reinterpret_cast<char*>(buffer), size);
  free(buffer);
  return bytes;
}

// Where the scans start: each start-of-scan marker's offset in a JPEG file.
std::vector<size_t> ScanStarts(const std::string& jpeg) {
  std::vector<size_t> starts;
  for (size_t at = jpeg.find("\xff\xda"); at != std::string::npos;
       at = jpeg.find("\xff\xda", at + 2))
    starts.push_back(at);
  return starts;
}

void Save(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

void WriteJpegClaimingSize(const std::string& path, uint16_t width, uint16_t height) {
  std::string jpeg = ProgressiveJpeg(16, 16, false);
  // The height sits five bytes after the marker's start, past the marker (2), the length (2) and
  // the precision (1). A height of 16000 becomes 0x3E, 0x80.
  const size_t frame = jpeg.find("\xff\xc2");  // SOF2: length, precision, height, width
  jpeg[frame + 5] = static_cast<char>(height >> 8);
  jpeg[frame + 6] = static_cast<char>(height & 0xFF);
  jpeg[frame + 7] = static_cast<char>(width >> 8);
  jpeg[frame + 8] = static_cast<char>(width & 0xFF);
  const size_t scan = ScanStarts(jpeg).front();
  // A segment's length counts its own two bytes but not the marker's, so the scan header ends 2 +
  // length bytes after the marker. Cutting there leaves no scan data.
  const size_t header = 2 + (uint8_t(jpeg[scan + 2]) << 8 | uint8_t(jpeg[scan + 3]));
  Save(path, jpeg.substr(0, scan + header));
}

void WriteJpegOfManyScans(const std::string& path) {
  Save(path, ProgressiveJpeg(64, 64, true));
}

void WriteJpegRepeatingItsLastScan(const std::string& path, int times, int side) {
  const std::string jpeg = ProgressiveJpeg(side, side, false);
  // The file ends with the two-byte EOI marker, so end points at it, and the last scan runs from
  // its marker up to end. With times 7000, that scan appears 7001 times before the EOI is put
  // back.
  const size_t last = ScanStarts(jpeg).back(), end = jpeg.size() - 2;  // before EOI
  std::string repeated = jpeg.substr(0, end);
  for (int i = 0; i < times; ++i) repeated += jpeg.substr(last, end - last);
  Save(path, repeated + jpeg.substr(end));
}

}  // namespace testpictures
