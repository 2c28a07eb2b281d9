/*
 * Declares an ad network that shows interstitials and a more-apps view through a plug-in it owns.
 * Show and cache calls take a location, and callAt puts the default one in place of an empty one
 * before the plug-in is asked. setup has to run after construction for the plug-in's events to
 * reach BaseAdNetwork.
 */
#pragma once

#include "morvik/services/advertisement/BaseAdNetwork.h"
#include "quorvane/ad/AdPlugIn.h"

#include <string>

namespace quorvane {

/// Interstitials, through the interstitial ad plug-in.
class ChartBoostAdvertiser : public morvik::BaseAdNetwork {
public:
    static constexpr std::string_view PLUG_IN_ID = "com.mossdrift.ads.interstitial";

    static constexpr std::string_view AD_TYPE_INTERSTITIAL = "CB_INTERSTITIAL";
    // setup registers only the interstitial type with the manager, not this one.
    static constexpr std::string_view AD_TYPE_APP_WALL = "CB_WALL";

    // Locations: the places in the application where an ad is shown.
    static constexpr std::string_view DEFAULT = "Default";
    static constexpr std::string_view STARTUP = "Startup";
    static constexpr std::string_view HOME_SCREEN = "Home Screen";
    static constexpr std::string_view MAIN_MENU = "Main Menu";
    static constexpr std::string_view GAME_SCREEN = "Game Screen";
    static constexpr std::string_view ACHIEVEMENTS = "Achievements";
    static constexpr std::string_view QUESTS = "Quests";
    static constexpr std::string_view PAUSE = "Pause";
    static constexpr std::string_view LEVEL_START = "Level Start";
    // Has the same text as PAUSE, so the plug-in cannot tell the two places apart.
    static constexpr std::string_view LEVEL_COMPLETE = PAUSE;
    static constexpr std::string_view IAP_STORE = "IAP Store";
    static constexpr std::string_view ITEM_STORE = "Item Store";
    static constexpr std::string_view GAME_OVER = "Game Over";
    static constexpr std::string_view LEADERBOARD = "Leaderboard";
    static constexpr std::string_view SETTINGS = "Settings";
    static constexpr std::string_view QUIT = "Quit";

    ChartBoostAdvertiser(std::string_view androidAppID, std::string_view androidAppSignature, std::string_view iOSAppID,
                         std::string_view iOSAppSignature, std::string_view defaultLocation = DEFAULT,
                         std::string_view moreGamesURL = {});

    bool isSupported() const override;
    // A plug-in that is absent or fails counts as showing nothing, because affirms turns errors
    // into a no.
    bool isVisible() const override { return _chartboost.affirms("isAnyViewVisible"); }
    void setup() override;

    // An empty location is the default one.
    void showInterstitial(std::string_view location = {});
    void cacheInterstitial(std::string_view location = {}) { callAt("cacheInterstitial", location); }
    void cacheMoreApps(std::string_view location = {}) { callAt("cacheMoreApps", location); }
    void cacheAll(std::string_view location = {});
    /// Where the network is not supported, opens the more-games page in the browser.
    void showMoreApps(std::string_view location = {});

private:
    /// Does nothing where the network is not supported.
    void callAt(std::string_view function, std::string_view location);

    // Opened by its initializer before the constructor's body runs, which already calls it to
    // start the network.
    AdPlugIn _chartboost{PLUG_IN_ID};
    // An own copy, so the view passed to the constructor need not outlive it.
    std::string _defaultLocation;
    // When empty, showMoreApps opens no page on an unsupported network.
    std::string _moreGamesURL;
};

} // namespace quorvane
