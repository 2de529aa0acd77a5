// Takes the screenshots of --shot and --shot-every: each the frame shown at
// the first vertical retrace at or after its time.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "front/headless/options.h"
#include "machine/pc.h"

namespace headless {

class ShotTaker final : public machine::Observer {
 public:
  // after_last, when given, is called once the last of shots is taken
  // (never with a series, which has no last shot).
  ShotTaker(std::vector<Shot> shots, std::optional<ShotSeries> series,
            std::function<void()> after_last = {});

  void OnRetrace(uint64_t time_us, const machine::FrameView& frame) override;

  // One line for every shot not written: shown in text mode, or never reached
  // because the run ended first (call once the run has ended).
  std::vector<std::string> Warnings() const;

  // The first write error, if any (no more shots are taken after it).
  const std::string& error() const { return error_; }

 private:
  void Take(uint32_t time_ms, const std::string& path, const machine::FrameView& frame);

  std::vector<Shot> shots_;  // in time order
  size_t next_shot_ = 0;
  std::optional<ShotSeries> series_;
  std::function<void()> after_last_;
  unsigned next_in_series_ = 0;
  std::vector<std::string> warnings_;
  std::string error_;
};

}  // namespace headless
