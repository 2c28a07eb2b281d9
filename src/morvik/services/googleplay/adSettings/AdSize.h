/*
 * Names banner sizes as text constants that need no instance and stay valid for the whole run. The
 * two smart banner values end in mixed case, so a comparison must respect case.
 */
#pragma once

#include <string_view>

namespace morvik {

/// The sizes of banners.
struct AdSize {
    static constexpr std::string_view BANNER = "BANNER";
    static constexpr std::string_view FULL_BANNER = "FULL_BANNER";
    static constexpr std::string_view LARGE_BANNER = "LARGE_BANNER";
    static constexpr std::string_view LEADERBOARD = "LEADERBOARD";
    static constexpr std::string_view MEDIUM_RECTANGLE = "MEDIUM_RECTANGLE";
    static constexpr std::string_view WIDE_SKYSCRAPER = "WIDE_SKYSCRAPER";
    static constexpr std::string_view SMART_BANNER_Portrait = "SMART_BANNER_Portrait";
    static constexpr std::string_view SMART_BANNER_Landscape = "SMART_BANNER_Landscape";
};

} // namespace morvik
