#include "tests/support/virtual_display.h"

#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

namespace testsupport {

// Xvfb picks a free display number itself and writes it to descriptor 3 once
// it accepts connections. -noreset keeps it from resetting when its first
// client leaves, which races the probing of SDL 1.2 in DOSBox.
VirtualDisplay::VirtualDisplay() {
  int fds[2];
  if (pipe(fds) != 0) {
    error_ = "no pipe for Xvfb";
    return;
  }
  auto server = std::make_unique<ChildProcess>(
      std::vector<std::string>{"Xvfb", "-displayfd", "3", "-noreset", "-nolisten", "tcp", "-screen",
                               "0", "800x600x24"},
      fds[1]);
  close(fds[1]);
  std::string number;
  pollfd wait{fds[0], POLLIN, 0};
  char c;
  while (poll(&wait, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (!server->running() || number.empty()) {
    error_ = "Xvfb did not start";
    return;
  }
  setenv("DISPLAY", (":" + number).c_str(), 1);
  server_ = std::move(server);
}

}  // namespace testsupport
