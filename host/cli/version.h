// The version every program of the project reports, from the one number in
// the top CMakeLists.txt.
#pragma once

#include <string>
#include <string_view>

namespace host {

// The licence a program is distributed under: the viewer's programs are MIT;
// contentc links libimagequant, so contentc as distributed is GPL-3.
enum class Licence { kMit, kGpl3 };

// "infoview 1.0.0" followed by the copyright and licence lines: what
// `PROGRAM --version` prints, and what its manual page is made from.
std::string VersionText(std::string_view program, Licence licence);

// --version on a CLI::App: the parse then throws CLI::CallForVersion carrying
// VersionText of the app's name. A template, so that this file needs no
// CLI11 include: CLI11 costs seconds of compile time in every file that has it.
template <typename App>
void AddVersionFlag(App& app, Licence licence = Licence::kMit) {
  app.set_version_flag("--version", VersionText(app.get_name(), licence),
                       "print the version and exit");
}

}  // namespace host
