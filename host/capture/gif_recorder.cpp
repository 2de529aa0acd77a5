#include "host/capture/gif_recorder.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "host/output/output_file.h"
#include "pack/dac_colour.h"

namespace host {
namespace {

constexpr uint64_t kMinDelayCs = 2;
// A GIF delay is 16 bits; longer stills are split into pieces of this length.
constexpr uint64_t kDelayPieceCs = 60000;
constexpr size_t kDacBytes = 768;

uint64_t RoundToCs(uint64_t time_us) {
  return (time_us + 5000) / 10000;
}

void SetColours(ColorMapObject* map, const uint8_t* dac) {
  for (int i = 0; i < 256; ++i) {
    map->Colors[i].Red = pack::DacTo8Bit(dac[i * 3]);
    map->Colors[i].Green = pack::DacTo8Bit(dac[i * 3 + 1]);
    map->Colors[i].Blue = pack::DacTo8Bit(dac[i * 3 + 2]);
  }
}

// Plays the recording in a loop, as shared recordings usually do.
bool PutLoopExtension(GifFileType* gif) {
  static const uint8_t kLoopForever[3] = {1, 0, 0};
  return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK &&
         EGifPutExtensionBlock(gif, 3, kLoopForever) == GIF_OK &&
         EGifPutExtensionTrailer(gif) == GIF_OK;
}

// giflib's output function: the bytes go to the output file.
int WriteBytes(GifFileType* gif, const GifByteType* bytes, int size) {
  return static_cast<int>(
      std::fwrite(bytes, 1, static_cast<size_t>(size), static_cast<std::FILE*>(gif->UserData)));
}

}  // namespace

std::unique_ptr<GifRecorder> GifRecorder::Create(const std::string& path, std::string& error) {
  std::unique_ptr<OutputFile> out = OutputFile::Create(path, error);
  if (out == nullptr) return nullptr;
  int code = 0;
  GifFileType* gif = EGifOpen(out->file(), WriteBytes, &code);
  if (gif == nullptr) {
    error = WriteError(path);
    return nullptr;
  }
  EGifSetGifVersion(gif, true);
  return std::unique_ptr<GifRecorder>(new GifRecorder(std::move(out), gif));
}

GifRecorder::GifRecorder(std::unique_ptr<OutputFile> out, GifFileType* gif)
    : out_(std::move(out)), gif_(gif) {}

GifRecorder::~GifRecorder() {
  if (gif_ != nullptr) EGifCloseFile(gif_, nullptr);
  GifFreeMapObject(global_colours_);
  GifFreeMapObject(local_colours_);
}

void GifRecorder::Fail() {
  if (error_.empty()) error_ = WriteError(out_->path());
}

void GifRecorder::OnRetrace(uint64_t time_us, const machine::FrameView& frame) {
  if (!frame.graphics || !error_.empty()) return;
  if (!started_) {
    Start(time_us, frame);
    return;
  }
  if (frame.width != width_ || frame.height != height_) return;  // only one picture size
  if (std::memcmp(frame.pixels, latest_pixels_.data(), latest_pixels_.size()) == 0 &&
      std::memcmp(frame.dac, latest_dac_.data(), kDacBytes) == 0) {
    return;
  }
  // A frame timed before the open one (a clock that went back) merges into it
  // rather than counting as a still of some 10^17 centiseconds.
  const uint64_t now_cs = std::max(RoundToCs(time_us), open_start_cs_);
  if (now_cs - open_start_cs_ >= kMinDelayCs) {
    WriteOpenFrame(now_cs - open_start_cs_);
    open_start_cs_ = now_cs;
  }
  Keep(frame);
}

void GifRecorder::Start(uint64_t time_us, const machine::FrameView& frame) {
  started_ = true;
  width_ = frame.width;
  height_ = frame.height;
  open_start_cs_ = RoundToCs(time_us);
  Keep(frame);
  // The canvas starts with colours no DAC can hold, so the first frame is whole.
  canvas_pixels_ = latest_pixels_;
  canvas_dac_.assign(kDacBytes, 0xFF);
  global_dac_ = latest_dac_;
  global_colours_ = GifMakeMapObject(256, nullptr);
  local_colours_ = GifMakeMapObject(256, nullptr);
  SetColours(global_colours_, global_dac_.data());
  if (EGifPutScreenDesc(gif_, width_, height_, 8, 0, global_colours_) != GIF_OK ||
      !PutLoopExtension(gif_)) {
    Fail();
  }
}

void GifRecorder::Keep(const machine::FrameView& frame) {
  const size_t size = static_cast<size_t>(width_) * height_;
  latest_pixels_.assign(frame.pixels, frame.pixels + size);
  latest_dac_.assign(frame.dac, frame.dac + kDacBytes);
}

// Writes the open frame: the rectangle of pixels whose index or shown colour
// differs from the canvas, shown for delay_cs.
void GifRecorder::WriteOpenFrame(uint64_t delay_cs) {
  const Recoloured recoloured = RecolouredEntries();
  Rect rect =
      ChangedRect(latest_pixels_.data(), canvas_pixels_.data(), width_, height_, &recoloured);
  // Only unused DAC entries changed: a one-pixel frame carries the colours.
  if (rect.empty()) rect = {0, 0, 1, 1};
  const int transparent = FillRaster(rect, recoloured);
  canvas_pixels_ = latest_pixels_;
  canvas_dac_ = latest_dac_;
  WriteShownFor(rect, transparent, delay_cs);
}

Recoloured GifRecorder::RecolouredEntries() const {
  Recoloured recoloured{};
  for (int i = 0; i < 256; ++i) {
    recoloured[i] = std::memcmp(&canvas_dac_[i * 3], &latest_dac_[i * 3], 3) != 0;
  }
  return recoloured;
}

// Pixels of the rectangle that keep their index and colour become a
// transparent index that no changed pixel uses: LZW packs them into long runs.
int GifRecorder::FillRaster(const Rect& rect, const Recoloured& recoloured) {
  const uint8_t* now = latest_pixels_.data();
  const uint8_t* was = canvas_pixels_.data();
  auto changed = [&](size_t at) { return was[at] != now[at] || recoloured[now[at]]; };
  std::array<bool, 256> used{};
  bool unchanged_inside = false;
  for (int y = rect.y; y < rect.y + rect.h; ++y) {
    for (int x = rect.x; x < rect.x + rect.w; ++x) {
      const size_t at = static_cast<size_t>(y) * width_ + x;
      if (changed(at)) {
        used[now[at]] = true;
      } else {
        unchanged_inside = true;
      }
    }
  }
  const auto free_index = std::find(used.begin(), used.end(), false);
  const int transparent = unchanged_inside && free_index != used.end()
                              ? static_cast<int>(free_index - used.begin())
                              : NO_TRANSPARENT_COLOR;
  raster_.clear();
  for (int y = rect.y; y < rect.y + rect.h; ++y) {
    for (int x = rect.x; x < rect.x + rect.w; ++x) {
      const size_t at = static_cast<size_t>(y) * width_ + x;
      const bool keep = transparent != NO_TRANSPARENT_COLOR && !changed(at);
      raster_.push_back(keep ? static_cast<uint8_t>(transparent) : now[at]);
    }
  }
  return transparent;
}

// A GIF delay is 16 bits: a still longer than that goes on in frames that
// repeat one pixel.
void GifRecorder::WriteShownFor(const Rect& rect, int transparent, uint64_t delay_cs) {
  uint64_t remaining = std::max(delay_cs, kMinDelayCs);
  const uint64_t piece = remaining > 65535 ? kDelayPieceCs : remaining;
  if (!WriteImage(rect, transparent, static_cast<uint16_t>(piece))) Fail();
  raster_.assign(1, latest_pixels_[0]);
  for (remaining -= piece; remaining > 0 && error_.empty();) {
    const uint64_t more = remaining > 65535 ? kDelayPieceCs : remaining;
    if (!WriteImage({0, 0, 1, 1}, NO_TRANSPARENT_COLOR, static_cast<uint16_t>(more))) Fail();
    remaining -= more;
  }
}

bool GifRecorder::WriteImage(const Rect& rect, int transparent, uint16_t delay_cs) {
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;
  control.DelayTime = delay_cs;
  control.TransparentColor = transparent;
  GifByteType extension[4];
  EGifGCBToExtension(&control, extension);
  ColorMapObject* colours = nullptr;
  if (latest_dac_ != global_dac_) {
    SetColours(local_colours_, latest_dac_.data());
    colours = local_colours_;
  } else if (gif_->Image.ColorMap != nullptr) {
    // giflib 5.2.1 drops its copy of the previous local table without freeing it.
    GifFreeMapObject(gif_->Image.ColorMap);
    gif_->Image.ColorMap = nullptr;
  }
  if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, 4, extension) != GIF_OK ||
      EGifPutImageDesc(gif_, rect.x, rect.y, rect.w, rect.h, false, colours) != GIF_OK) {
    return false;
  }
  for (int y = 0; y < rect.h; ++y) {
    if (EGifPutLine(gif_, &raster_[static_cast<size_t>(y) * rect.w], rect.w) != GIF_OK) {
      return false;
    }
  }
  return true;
}

bool GifRecorder::Finish(uint64_t end_us, std::string& error) {
  if (error_.empty()) {
    const uint64_t end_cs = RoundToCs(end_us);
    WriteOpenFrame(end_cs > open_start_cs_ ? end_cs - open_start_cs_ : kMinDelayCs);
  }
  const int closed = EGifCloseFile(gif_, nullptr);
  gif_ = nullptr;
  if (closed != GIF_OK) Fail();
  if (!error_.empty()) {
    error = error_;
    return false;
  }
  return out_->Commit(error);
}

}  // namespace host
