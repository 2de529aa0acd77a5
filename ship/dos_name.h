// File names as DOS takes them: a name of at most eight characters and an
// extension of at most three, from DOS's own set (letters, digits and
// ! # $ % & ' ( ) - @ ^ _ ` { } ~; lower case is taken as upper case).
#pragma once

#include <optional>
#include <string>

namespace ship {

// The short form DOS emulators show for a file name that DOS cannot run as
// typed ("Starfall 2026.exe" -> "STARFA~1.EXE"); nothing when it can.
std::optional<std::string> DosShortName(const std::string& file_name);

}  // namespace ship
