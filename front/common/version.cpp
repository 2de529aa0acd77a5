#include "front/common/version.h"

#include <CLI/CLI.hpp>

namespace front {

std::string VersionText(std::string_view program) {
  return std::string(program) +
         " " INFOVIEW_VERSION
         "\n"
         "Copyright (c) 2026 the infoview developers.\n"
         "MIT licence: free to use, change and pass on, with this notice; no warranty.\n";
}

void AddVersionFlag(CLI::App& app) {
  app.set_version_flag("--version", VersionText(app.get_name()), "print the version and exit");
}

}  // namespace front
