// The version every program of the project reports, from the one number in
// the top CMakeLists.txt.
#pragma once

#include <string>
#include <string_view>

namespace CLI {
class App;
}

namespace front {

// "infoview 1.0.0" followed by the copyright and licence lines: what
// `PROGRAM --version` prints, and what its manual page is made from.
std::string VersionText(std::string_view program);

// --version on app: the parse then throws CLI::CallForVersion carrying
// VersionText of the app's name.
void AddVersionFlag(CLI::App& app);

}  // namespace front
