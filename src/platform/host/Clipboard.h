#pragma once

#include <optional>
#include <string>

namespace platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;

    /// None when the clipboard holds no text.
    virtual std::optional<std::string> text() = 0;
    virtual void setText(const std::string& text) = 0;
};

} // namespace platform
