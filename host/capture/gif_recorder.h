// Records every frame the virtual display shows into an animated GIF.
//
// Frames are the display's state at its vertical retraces, in graphics mode
// only. Each GIF frame holds exact palette indices, stores only the rectangle
// whose index or colour changed since the frame before (drawn over it, its
// unchanged pixels transparent), and carries a local colour table whenever the
// DAC differs from the first frame's, so palette-only changes (fades, pulses)
// are frames too.
//
// Timing is true to the virtual clock: GIF delays are whole centiseconds of
// at least 2, so a change less than 2 cs after the open frame began replaces
// that frame's picture instead of starting a new one, and every delay is the
// difference of two absolute times rounded to centiseconds (no drift).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/capture/changed_rect.h"
#include "machine/pc.h"

struct GifFileType;
struct ColorMapObject;

namespace host {

class OutputFile;

class GifRecorder final : public machine::Observer {
 public:
  // Opens the file (output_file.h: under a temporary name until Finish, or a
  // stream); nullptr and a one-line reason naming path when it cannot be.
  static std::unique_ptr<GifRecorder> Create(const std::string& path, std::string& error);
  ~GifRecorder() override;
  GifRecorder(const GifRecorder&) = delete;
  GifRecorder& operator=(const GifRecorder&) = delete;

  void OnRetrace(uint64_t time_us, const machine::FrameView& frame) override;

  // Whether no graphics frame has been shown yet (nothing to write).
  bool empty() const { return !started_; }

  // Ends the last frame at end_us and puts the file in place (not empty());
  // false with a one-line reason when a write failed.
  bool Finish(uint64_t end_us, std::string& error);

  // The first write error, if any (recording stops at it).
  const std::string& error() const { return error_; }

 private:
  explicit GifRecorder(std::unique_ptr<OutputFile> out, GifFileType* gif);
  void Start(uint64_t time_us, const machine::FrameView& frame);
  void Keep(const machine::FrameView& frame);
  void WriteOpenFrame(uint64_t delay_cs);
  Recoloured RecolouredEntries() const;  // canvas_dac_ against latest_dac_
  // The open frame's pixels in rect into raster_; the transparent index used.
  int FillRaster(const Rect& rect, const Recoloured& recoloured);
  void WriteShownFor(const Rect& rect, int transparent, uint64_t delay_cs);
  bool WriteImage(const Rect& rect, int transparent, uint16_t delay_cs);  // raster_ in rect
  void Fail();

  std::unique_ptr<OutputFile> out_;
  GifFileType* gif_;
  ColorMapObject* global_colours_ = nullptr;
  ColorMapObject* local_colours_ = nullptr;
  std::string error_;
  bool started_ = false;
  int width_ = 0, height_ = 0;
  uint64_t open_start_cs_ = 0;          // when the open (unwritten) frame began
  std::vector<uint8_t> latest_pixels_;  // the open frame's picture: the latest state
  std::vector<uint8_t> latest_dac_;
  std::vector<uint8_t> canvas_pixels_;  // what the frames written so far show
  std::vector<uint8_t> canvas_dac_;
  std::vector<uint8_t> global_dac_;
  std::vector<uint8_t> raster_;  // the rectangle being written
};

}  // namespace host
