// The title transition colours, palette entries 16 to 23, always grey. Each
// stands for one change a title pixel makes during the cross-fade:
//   16 dark ink -> background    17 light ink -> background
//   18 background -> dark ink    19 background -> light ink
//   20 dark ink -> light ink     21 light ink -> dark ink
//   22 dark ink stays            23 light ink stays
#pragma once

#include <stdint.h>

namespace viewer {

inline constexpr uint8_t kBackgroundColour = 0;
inline constexpr uint8_t kLightInk = 7;  // grey 42
inline constexpr uint8_t kDarkInk = 8;   // grey 21

inline constexpr uint8_t kDarkToBackground = 16;
inline constexpr uint8_t kLightToBackground = 17;
inline constexpr uint8_t kBackgroundToDark = 18;
inline constexpr uint8_t kBackgroundToLight = 19;
inline constexpr uint8_t kDarkToLight = 20;
inline constexpr uint8_t kLightToDark = 21;
inline constexpr uint8_t kDarkStays = 22;
inline constexpr uint8_t kLightStays = 23;

// Gives entries 16-23 the greys of the colours their pixels had before the
// change, so that painting them changes nothing visible.
void PresetTransitionColours();

// Sets a palette entry to the grey of level.
void SetGrey(uint8_t index, uint8_t level);

}  // namespace viewer
