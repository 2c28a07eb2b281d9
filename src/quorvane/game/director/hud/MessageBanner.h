#pragma once

#include "platform/display/tree/DisplayObject.h"

#include <memory>
#include <string_view>

namespace morvik {
class InterfacePlane;
}

namespace platform {
class Button;
class TextRenderer;
} // namespace platform

namespace quorvane {

/// A title and a line under it, which slide in, stay for two seconds, and fade.
class MessageBanner {
public:
    explicit MessageBanner(morvik::InterfacePlane& plane);

    /// The icon, if any, stands to the right of the line.
    void show(std::string_view title, std::string_view line, platform::DisplayObjectPtr icon, double delay = 0);
    void hide();

private:
    std::shared_ptr<platform::TextRenderer> _title;
    std::shared_ptr<platform::Button> _line;
};

} // namespace quorvane
