/*
 * Reads and writes the system clipboard through SDL.
 */
#include "desktop/input/SdlClipboard.h"

#include "desktop/Handle.h"

#include <SDL.h>

namespace desktop {

std::optional<std::string> SdlClipboard::text() {
    // SDL hands over a copy that must be freed, and an empty one on failure.
    const Handle<char, SDL_free> text(SDL_GetClipboardText());
    return text && *text != '\0' ? std::optional<std::string>(text.get()) : std::nullopt;
}

void SdlClipboard::setText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

} // namespace desktop
