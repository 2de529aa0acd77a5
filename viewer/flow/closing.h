// The way out after ESC: fade to black, the credits for up to 15 seconds or
// until a key, fade to black again.
#pragma once

namespace viewer {

// Leaves every DAC entry black and the screen cleared apart from the credits.
void PlayClosing();

}  // namespace viewer
