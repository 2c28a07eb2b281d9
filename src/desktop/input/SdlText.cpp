/*
 * Connects the clipboard and text entry to SDL; typed text itself arrives as events.
 */
#include "desktop/input/SdlText.h"

#include "desktop/video/Window.h"
#include "platform/core/Number.h"

namespace desktop {

std::optional<std::string> SdlClipboard::text() {
    // SDL's copy is freed on return, after the result has taken its own.
    const Handle<char, SDL_free> text(SDL_GetClipboardText());
    return text && *text != '\0' ? std::optional<std::string>(text.get()) : std::nullopt;
}

void SdlClipboard::setText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void SdlTextEntry::start(const platform::Rectangle& field) {
    // SDL expects the field in window coordinates, so the letterbox converts it.
    const platform::Rectangle area = _window.letterbox().toWindow().apply(field);
    const SDL_Rect rect{platform::toInt32(area.x), platform::toInt32(area.y), platform::toInt32(area.width),
                        platform::toInt32(area.height)};
    // Set first, so that an input method knows where to open.
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void SdlTextEntry::stop() {
    SDL_StopTextInput();
}

} // namespace desktop
