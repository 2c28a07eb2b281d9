#pragma once

#include "morvik/data/values/Url.h"
#include "morvik/services/advertisement/BaseAdNetwork.h"
#include "platform/core/Callback.h"
#include "platform/web/WebLoader.h"

#include <memory>
#include <string>
#include <vector>

namespace morvik {

using AdNetworks = std::vector<std::shared_ptr<BaseAdNetwork>>;

/// Asks a web script which type of ad to show at a point of the game, shows it, and reports to the analytics.
/// Making one makes it the current one, for the whole run.
class AdNetworkManager : public virtual platform::Object {
public:
    static constexpr std::string_view STATUS_GAME_TESTER = "tester";
    static constexpr std::string_view STATUS_GAME_LOADING = "game_loading";
    static constexpr std::string_view STATUS_GAME_PAUSE = "game_pause";
    static constexpr std::string_view STATUS_GAME_LOSE = "game_lose";
    static constexpr std::string_view STATUS_GAME_WIN = "game_win";
    static constexpr std::string_view STATUS_GAME_WIN_IMMEDIATE = "game_win_immediate";

    static constexpr std::string_view AD_TYPE_EMPTY = "EMPTY";

    static constexpr std::string_view TRACK_EVENT_MEDIATOR_SUCCESS = "Ad Mediator Success";
    static constexpr std::string_view TRACK_EVENT_MEDIATOR_CONNECT_FAILURE = "Ad Mediator Connect Failure";
    static constexpr std::string_view TRACK_EVENT_MEDIATOR_REQUEST_FAILURE = "Ad Mediator Request Failure";

    static AdNetworkManager& CURRENT_MANAGER();

    /// The networks are set up in order.
    AdNetworkManager(std::string_view mediateURL, AdNetworks networks, bool isDebug = false);

    const std::string& currentRequestStatus() const { return _currentRequestStatus; }
    bool isEnabled() const { return _isEnabled; }
    void setEnabled(bool isEnabled) { _isEnabled = isEnabled; }
    bool isVisible() const;
    static bool isPortrait();

    /// Does nothing where no network is supported. A request that still waits for its reply is abandoned.
    void requestAdType(std::string_view status);

    void addAdType(std::string_view adType, platform::Callback<void()> showFunc);
    /// Shows a random ad in place of an unknown type. False when there is none to show.
    bool showAd(std::string_view adType);
    void closeAll();

    static void trackEvent(std::string_view eventName, platform::Value::Map returnObj = {});
    static void trackAdNetworkHandler(platform::Event& event);

    bool defaultConditionValid() const { return isEnabled(); }
    /// Asked before every request.
    platform::Callback<bool()> isConditionValidFunc = [this] { return defaultConditionValid(); };

protected:
    void onCreated() override;
    void addNetwork(const std::shared_ptr<BaseAdNetwork>& network);

    /// With none, every request shows a random ad.
    std::shared_ptr<Url> _mediateURL;

private:
    struct AdType {
        std::string name;
        platform::Callback<void()> show;
    };

    const AdType* findAdType(std::string_view name) const;
    void completeHandler();
    void showRandomAd(std::string_view failureEvent);

    std::string _currentRequestStatus;
    bool _isDebug;
    bool _isEnabled = true;
    AdNetworks _networkList;
    std::vector<AdType> _adTypes; // "EMPTY" is first
    std::shared_ptr<platform::WebLoader> _loader = platform::create<platform::WebLoader>();
};

} // namespace morvik
