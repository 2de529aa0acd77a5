// The key script of --keys: tokens separated by spaces, run in order on the
// virtual clock from power-on. "wait:MS" moves the script's time on by MS
// milliseconds; any other token is a key (a name of host/keys/keys.h, one
// printable character, or "\s" for a space) typed at the script's time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "machine/pc.h"

namespace headless {

struct ScriptedKey {
  uint64_t time_us;
  machine::Keystroke key;
};

struct KeyScript {
  std::vector<ScriptedKey> keys;  // in script order, times never decreasing
  uint64_t end_us = 0;            // the script's time after its last token
};

// The parsed script, or nullopt with a one-line reason naming the bad token.
std::optional<KeyScript> ParseKeyScript(std::string_view text, std::string& error);

}  // namespace headless
