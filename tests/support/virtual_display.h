// An X server without a screen (Xvfb) for the windows of DOSBox and infoview,
// named in DISPLAY for every program the tests start while it runs.
#pragma once

#include <memory>
#include <string>

#include "tests/support/child_process.h"

namespace testsupport {

class VirtualDisplay {
 public:
  VirtualDisplay();
  // False when Xvfb could not be started; the reason is in error().
  bool ready() const { return server_ != nullptr; }
  const std::string& error() const { return error_; }

 private:
  std::unique_ptr<ChildProcess> server_;
  std::string error_;
};

}  // namespace testsupport
