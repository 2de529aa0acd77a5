/*
 * Saves a display frame as an indexed PNG. It copies the frame's palette indices, widens each of
 * the 256 DAC entries to 8-bit colour, encodes the image in memory, and writes the bytes through
 * an OutputFile that takes its place only on Commit.
 */
#include "host/capture/png_writer.h"

#include <cstdio>

#include "host/capture/png_encoder.h"
#include "host/output/output_file.h"
#include "pack/dac_colour.h"

namespace host {

bool SaveIndexedPng(const machine::FrameView& frame, const std::string& path, std::string& error) {
  pack::IndexedImage image{frame.width, frame.height, {}, {}};
  image.pixels.assign(frame.pixels, frame.pixels + static_cast<size_t>(frame.width) * frame.height);
  for (int i = 0; i < 256; ++i)
    image.palette.push_back({pack::DacTo8Bit(frame.dac[i * 3]),
                             pack::DacTo8Bit(frame.dac[i * 3 + 1]),
                             pack::DacTo8Bit(frame.dac[i * 3 + 2])});
  const std::string bytes = EncodeIndexedPng(image);
  std::unique_ptr<OutputFile> out = OutputFile::Create(path, error);
  if (out == nullptr) return false;
  // An empty encoding is reported just like a short fwrite, as a write error naming path.
  if (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), out->file()) != bytes.size()) {
    error = WriteError(path);
    return false;
  }
  return out->Commit(error);
}

}  // namespace host
