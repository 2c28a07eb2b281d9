/*
 * Declares the clipboard and text entry services on top of SDL.
 */
#pragma once

#include "platform/host/Clipboard.h"
#include "platform/host/TextEntry.h"

namespace desktop {

class Window;

class SdlClipboard : public platform::Clipboard {
public:
    std::optional<std::string> text() override;
    void setText(const std::string& text) override;
};

class SdlTextEntry : public platform::TextEntry {
public:
    // Only a reference is kept, so the window must outlive the text entry.
    explicit SdlTextEntry(const Window& window) : _window(window) {}

    void start(const platform::Rectangle& field) override;
    void stop() override;

private:
    const Window& _window;
};

} // namespace desktop
