#include "host/cli/version.h"

namespace host {

std::string VersionText(std::string_view program) {
  return std::string(program) +
         " " INFOVIEW_VERSION
         "\n"
         "Copyright (c) 2026 the infoview developers.\n"
         "MIT licence: free to use, change and pass on, with this notice; no "
         "warranty.\n";
}

}  // namespace host
