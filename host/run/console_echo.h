// What the viewer writes on the PC's text screen (its refusal messages), also
// on the host's standard error, a line each.
#pragma once

#include "machine/pc.h"

namespace host {

class ConsoleEcho final : public machine::Observer {
 public:
  void OnConsoleLine(std::string_view text) override;
};

}  // namespace host
