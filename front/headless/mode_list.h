// The adapter's mode list of --modes: "0100:640x400x8,0101:640x480x8", each
// entry a hexadecimal mode number and width x height x bits per pixel in
// decimal. An empty list gives an adapter with no modes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "machine/pc.h"

namespace headless {

std::optional<std::vector<machine::VideoMode>> ParseModeList(std::string_view text,
                                                             std::string& error);

}  // namespace headless
