/*
 * Names ad status codes as text constants whose values differ from their names: `Status_AdLoaded`
 * is "onAdLoaded", so compare with the value, case included.
 */
#pragma once

#include <string_view>

namespace morvik {

/// The status codes of ads.
struct AdStatus {
    static constexpr std::string_view Status_AdLoaded = "onAdLoaded";
    static constexpr std::string_view Status_AdFailedToLoad = "onAdFailedToLoad";
    static constexpr std::string_view Status_AdOpened = "onAdOpened";
    static constexpr std::string_view Status_AdClosed = "onAdClosed";
    static constexpr std::string_view Status_AdLeftApplication = "onAdLeftApplication";
};

} // namespace morvik
