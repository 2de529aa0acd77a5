#include "host/cli/version.h"

namespace host {

std::string VersionText(std::string_view program, Licence licence) {
  std::string text = std::string(program) + " " INFOVIEW_VERSION
                                            "\n"
                                            "Copyright (c) 2026 the infoview developers.\n";
  if (licence == Licence::kGpl3)
    return text +
           "GPL-3 licence, as distributed: it links libimagequant (GPL-3), so it is free to use,\n"
           "change and pass on under the GNU General Public License version 3 or later;\n"
           "its own sources are MIT. No warranty.\n";
  return text + "MIT licence: free to use, change and pass on, with this notice; no warranty.\n";
}

}  // namespace host
