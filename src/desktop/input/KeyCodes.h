#pragma once

#include <SDL.h>

namespace desktop {

/// The key code that the game knows a key by; 0 for a key that has none.
unsigned keyCodeOf(const SDL_Keysym& key);

} // namespace desktop
