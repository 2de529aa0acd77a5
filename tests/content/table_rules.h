// The rules compiled content tables keep, checked on the bytes alone, apart
// from contentc's own checks of the sources: what the viewer relies on when it
// draws, fades and pulses them.
#pragma once

#include <string>

#include "pack/tables.h"

namespace pack {

// The first rule the tables break, described; empty when they keep them all.
std::string FirstBrokenTableRule(const Tables& tables);

}  // namespace pack
