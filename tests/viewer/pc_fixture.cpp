/*
 * Builds each test's virtual PC on the fixture's clock, binds it to the platform and sends its
 * trace into trace_. PowerOn drops any old binding first, and TakeEvents parses the trace gathered
 * since, then clears it.
 */
#include "tests/viewer/pc_fixture.h"

#include "tests/viewer/viewer_mode.h"

namespace viewer_test {

PcFixture::PcFixture() {
  PowerOn();
}

PcFixture::~PcFixture() {
  binding_.reset();
  pc_->SetTrace(nullptr);
}

void PcFixture::PowerOn(machine::Config config) {
  binding_.reset();
  if (pc_) pc_->SetTrace(nullptr);
  pc_ = std::make_unique<machine::Pc>(std::move(config), clock_);
  binding_ = std::make_unique<machine::PlatformBinding>(*pc_);
  trace_.str("");
  pc_->SetTrace(&trace_);
}

void PcFixture::SetMode() {
  SetViewerMode();
  TakeEvents();
}

Events PcFixture::TakeEvents() {
  Events events = ParseTrace(trace_.str());
  trace_.str("");
  return events;
}

}  // namespace viewer_test
