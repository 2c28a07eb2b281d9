/*
 * Starts and stops SDL's text input for a field on the screen.
 */
#include "desktop/input/SdlTextEntry.h"

#include "desktop/video/Window.h"
#include "platform/core/Number.h"

namespace desktop {

void SdlTextEntry::start(const platform::Rectangle& field) {
    // From the game's screen to window coordinates, which SDL uses to place an input method.
    const platform::Rectangle area = _window.letterbox().toWindow().apply(field);
    const SDL_Rect rect{platform::toInt32(area.x), platform::toInt32(area.y), platform::toInt32(area.width),
                        platform::toInt32(area.height)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void SdlTextEntry::stop() {
    SDL_StopTextInput();
}

} // namespace desktop
