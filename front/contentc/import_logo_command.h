// contentc --import-logo: a PNG or JPEG made into a pack's logo.png, checked
// by the same rules as any logo, with a preview of the opening screen.
#pragma once

#include <ostream>
#include <string>

namespace contentc {

struct LogoImport {
  std::string picture;  // the PNG or JPEG to import
  std::string output;   // the logo.png to write
  std::string preview;  // the opening screen with the new logo, when not empty
  std::string source;   // the pack shown around it; by default the output's folder
};

// Prints what was made and how close it is to the picture on out, problems
// on errors; returns the exit code.
int ImportLogoCommand(const LogoImport& request, std::ostream& out, std::ostream& errors);

}  // namespace contentc
