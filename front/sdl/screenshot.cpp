/*
 * Saves the shown frame as an indexed PNG under a fresh capture name and returns the line to
 * report.
 */
#include "front/sdl/screenshot.h"

#include "front/sdl/capture_name.h"
#include "host/capture/png_writer.h"

namespace sdl {

std::string SaveScreenshot(const Frame& frame) {
  const std::string name = NewCaptureName("png");
  const machine::FrameView view = frame.View();
  std::string error;
  if (!host::SaveIndexedPng(view, name, error)) return "screenshot not saved: " + error;
  return "screenshot saved to " + name;
}

}  // namespace sdl
