#pragma once

#include <string_view>

namespace morvik {

/// The names of the standard regions of a screen or a box.
struct Highlight {
    static constexpr std::string_view LEFT_DOCK = "LEFT_DOCK";
    static constexpr std::string_view RIGHT_DOCK = "RIGHT_DOCK";
    static constexpr std::string_view TOP_DOCK = "TOP_DOCK";
    static constexpr std::string_view BOTTOM_DOCK = "BOTTOM_DOCK";
    static constexpr std::string_view CONTENT = "CONTENT";
    static constexpr std::string_view BACKGROUND = "BACKGROUND";
    static constexpr std::string_view FOREGROUND = "FOREGROUND";
    static constexpr std::string_view TITLE = "TITLE";
    static constexpr std::string_view RESPONSE_AREA = "RESPONSE_AREA";
};

} // namespace morvik
