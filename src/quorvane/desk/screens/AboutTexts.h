#pragma once

#include <string_view>

namespace quorvane {

/// What the boxes of the about screen say.
struct AboutTexts {
    static const std::string_view LICENCE;
    /// In the scrolling text's markup.
    static const std::string_view TROUBLESHOOTING;
    static const std::string_view CREDITS;
};

} // namespace quorvane
