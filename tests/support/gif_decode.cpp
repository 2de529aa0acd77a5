/*
 * Decodes a whole GIF with giflib's DGifSlurp into plain frames holding timing, disposal,
 * transparency, rectangle, palette and raster. GifCanvas then replays frames in order over one
 * screen-sized buffer, keeping both palette indices and resolved 8-bit colours. A failed open or
 * read returns a result with ok false and giflib's error text.
 */
#include "tests/support/gif_decode.h"

#include <gif_lib.h>

namespace testsupport {

DecodedGif DecodeGif(const std::string& path) {
  DecodedGif decoded;
  int code = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &code);
  if (gif == nullptr) {
    // Without a file handle, the open's error code is the only source of the message.
    decoded.error = GifErrorString(code);
    return decoded;
  }
  if (DGifSlurp(gif) != GIF_OK) {
    decoded.error = GifErrorString(gif->Error);
    // The handle is closed on a failed read too, and decoded.ok stays false.
    DGifCloseFile(gif, nullptr);
    return decoded;
  }
  decoded.width = gif->SWidth;
  decoded.height = gif->SHeight;
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    const GifImageDesc& desc = image.ImageDesc;
    GraphicsControlBlock control{};
    // Reads frame i's graphics control extension into `control` for its delay, disposal mode and
    // transparent index.
    DGifSavedExtensionToGCB(gif, i, &control);
    // A frame's own colour table takes precedence over the global one; `local_colours` records
    // which one was used.
    const ColorMapObject* map = desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap;
    GifFrame frame{control.DelayTime,
                   control.DisposalMode,
                   control.TransparentColor,
                   desc.ColorMap != nullptr,
                   desc.Left,
                   desc.Top,
                   desc.Width,
                   desc.Height,
                   {},
                   {}};
    for (int c = 0; c < map->ColorCount; ++c) {
      frame.palette.insert(frame.palette.end(),
                           {map->Colors[c].Red, map->Colors[c].Green, map->Colors[c].Blue});
    }
    // The raster holds only the frame's rectangle, width times height indices, row by row.
    frame.raster.assign(image.RasterBits, image.RasterBits + desc.Width * desc.Height);
    decoded.frames.push_back(std::move(frame));
  }
  DGifCloseFile(gif, nullptr);
  decoded.ok = true;
  return decoded;
}

GifCanvas::GifCanvas(int width, int height)
    : width_(width), indices_(static_cast<size_t>(width) * height), rgb_(indices_.size() * 3) {}

void GifCanvas::Draw(const GifFrame& frame) {
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const uint8_t index = frame.raster[y * frame.width + x];
      // Transparent pixels keep whatever earlier frames left, in both indices and colours.
      if (index == frame.transparent) continue;
      // Maps the rectangle's pixel to the full canvas; for example, left 10, top 2, x 0, y 0 on a
      // 640-wide canvas gives 2 * 640 + 10 = 1290.
      const size_t at = static_cast<size_t>(frame.top + y) * width_ + frame.left + x;
      indices_[at] = index;
      for (int k = 0; k < 3; ++k) rgb_[at * 3 + k] = frame.palette[index * 3 + k];
    }
  }
}

}  // namespace testsupport
