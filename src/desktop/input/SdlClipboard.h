/*
 * Declares the clipboard service that the platform layer reaches through its own interface.
 */
#pragma once

#include "platform/host/Clipboard.h"

namespace desktop {

class SdlClipboard : public platform::Clipboard {
public:
    std::optional<std::string> text() override;
    void setText(const std::string& text) override;
};

} // namespace desktop
