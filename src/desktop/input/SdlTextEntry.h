/*
 * Declares the text entry service, which needs a window to place its fields.
 */
#pragma once

#include "platform/host/TextEntry.h"

namespace desktop {

class Window;

class SdlTextEntry : public platform::TextEntry {
public:
    explicit SdlTextEntry(const Window& window) : _window(window) {}

    void start(const platform::Rectangle& field) override;
    void stop() override;

private:
    // Not owned; it must outlive this object.
    const Window& _window;
};

} // namespace desktop
