// An X server without a screen (Xvfb) for DOSBox's window, named in DISPLAY
// for every program the tests start while it runs.
#pragma once

#include <memory>
#include <string>

#include "tests/dos/child_process.h"

namespace dostest {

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

}  // namespace dostest
