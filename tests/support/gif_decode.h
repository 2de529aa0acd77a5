// Reads an animated GIF back (giflib's DGifSlurp), and composes its frames
// the way a viewer shows them, as palette indices and as 8-bit colours.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct GifFrame {
  int delay_cs;
  int disposal;
  int transparent;  // the index that leaves a pixel as it was, or -1
  bool local_colours;
  int left, top, width, height;  // the stored rectangle
  std::vector<uint8_t> palette;  // the colour table this frame uses, 256 x RGB
  std::vector<uint8_t> raster;   // the rectangle's indices
};

struct DecodedGif {
  bool ok = false;
  std::string error;
  int width = 0, height = 0;
  std::vector<GifFrame> frames;
};

DecodedGif DecodeGif(const std::string& path);

// The picture as frames drawn one after the other leave it.
class GifCanvas {
 public:
  GifCanvas(int width, int height);
  void Draw(const GifFrame& frame);
  const std::vector<uint8_t>& indices() const { return indices_; }
  const std::vector<uint8_t>& rgb() const { return rgb_; }  // 3 bytes a pixel

 private:
  int width_;
  std::vector<uint8_t> indices_, rgb_;
};

}  // namespace testsupport
