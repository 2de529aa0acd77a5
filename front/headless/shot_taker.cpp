/*
 * Observer that, at each retrace, writes every listed shot and every series shot whose time has
 * come, as PNGs of that retrace's frame. next_shot_ and next_in_series_ move past each shot at its
 * first retrace at or after its time, whether written or skipped. Warnings then lists the listed
 * shots never reached.
 */
#include "front/headless/shot_taker.h"

#include "host/capture/png_writer.h"

namespace headless {

ShotTaker::ShotTaker(std::vector<Shot> shots, std::optional<ShotSeries> series,
                     std::function<void()> after_last)
    : shots_(std::move(shots)), series_(std::move(series)), after_last_(std::move(after_last)) {}

void ShotTaker::OnRetrace(uint64_t time_us, const machine::FrameView& frame) {
  const size_t taken = next_shot_;
  for (; next_shot_ < shots_.size() && uint64_t{shots_[next_shot_].time_ms} * 1000 <= time_us;
       ++next_shot_) {
    Take(shots_[next_shot_].time_ms, shots_[next_shot_].path, frame);
  }
  // Only on the retrace whose loop took the final listed shot (next_shot_ moved in this call), so
  // the callback runs once; a series keeps it from running.
  if (after_last_ && !series_ && next_shot_ > taken && next_shot_ == shots_.size()) after_last_();
  // Series shot n is due at every_ms × n, so shot 0 is due at time 0. Every 500 ms, a first
  // retrace at 1,200,000 µs writes shots 0, 1 and 2, all from that same frame.
  for (; series_ && uint64_t{series_->every_ms} * next_in_series_ * 1000 <= time_us;
       ++next_in_series_) {
    Take(series_->every_ms * next_in_series_, series_->pattern.Format(next_in_series_), frame);
  }
}

void ShotTaker::Take(uint32_t time_ms, const std::string& path, const machine::FrameView& frame) {
  // After a failed write nothing more is written, though the counters still advance past due
  // shots.
  if (!error_.empty()) return;
  if (!frame.graphics) {
    warnings_.push_back("shot at " + std::to_string(time_ms) + " ms not taken: the display is " +
                        "in text mode; " + path + " not written");
    return;
  }
  host::SaveIndexedPng(frame, path, error_);
}

std::vector<std::string> ShotTaker::Warnings() const {
  std::vector<std::string> warnings = warnings_;
  for (size_t i = next_shot_; i < shots_.size(); ++i) {
    warnings.push_back("shot at " + std::to_string(shots_[i].time_ms) +
                       " ms not taken: the run ended before; " + shots_[i].path + " not written");
  }
  return warnings;
}

}  // namespace headless
