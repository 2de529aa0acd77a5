// A fresh virtual PC bound to the platform, for calling single viewer
// operations directly, with the trace kept.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <sstream>

#include "machine/binding.h"
#include "machine/clock.h"
#include "machine/pc.h"
#include "tests/support/dac_reading.h"
#include "tests/viewer/trace_events.h"

namespace viewer_test {

class PcFixture : public ::testing::Test {
 protected:
  PcFixture();
  ~PcFixture() override;

  // Powers on a new PC with config (the old one goes) and binds it.
  void PowerOn(machine::Config config = {});
  // Sets the 640x480x8 mode as start-up does, with the row table built.
  void SetMode();
  // The events traced since the last call.
  Events TakeEvents();

  machine::Pc& pc() { return *pc_; }
  std::array<uint8_t, 768> Dac() const { return testsupport::DacTable(*pc_); }

  machine::VirtualClock clock_;
  std::unique_ptr<machine::Pc> pc_;
  std::unique_ptr<machine::PlatformBinding> binding_;
  std::ostringstream trace_;
};

}  // namespace viewer_test
