#pragma once

#include <string_view>

namespace platform {
class TextureAtlas;
}

namespace quorvane {

/// The game's own text styles, beside the standard ones of the `FontsManager`.
struct Fonts {
    static constexpr std::string_view DAY = "FONTS_DAY";
    static constexpr std::string_view DAY_RIGHT = "FONTS_DAY_RIGHT";
    static constexpr std::string_view COUNTER = "FONTS_COUNTER";
    static constexpr std::string_view COMPLETE_DETAILS_RIGHT = "FONTS_COMPLETE_DETAILS_RIGHT";
    static constexpr std::string_view COMPLETE_DETAILS_LEFT = "FONTS_COMPLETE_DETAILS_LEFT";

    /// Creates the `FontsManager`, with the game's font and all styles.
    static void install(const platform::TextureAtlas& uiAtlas);
};

} // namespace quorvane
