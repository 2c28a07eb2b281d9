/*
 * Drives the interstitial ad plug-in and translates its events into BaseAdNetwork's reports. The
 * constructor starts the plug-in with the credentials of the platform it affirms, and setup then
 * subscribes to its events and registers the interstitial type. Later show and cache calls go
 * through callAt, which checks support and fills in the location.
 */
#include "quorvane/ad/ChartBoostAdvertiser.h"

#include "morvik/services/advertisement/AdNetworkManager.h"
#include "platform/host/Browser.h"
#include "platform/host/Host.h"

namespace quorvane {

ChartBoostAdvertiser::ChartBoostAdvertiser(std::string_view androidAppID, std::string_view androidAppSignature,
                                           std::string_view iOSAppID, std::string_view iOSAppSignature,
                                           std::string_view defaultLocation, std::string_view moreGamesURL)
    : BaseAdNetwork("ChartBoost", "5.5.0"), _defaultLocation(defaultLocation), _moreGamesURL(moreGamesURL) {
    // When the plug-in affirms neither platform, "start" is still called, with two nulls; an error
    // from it marks the network as unsupported and does not leave the constructor.
    platform::Value::List credentials{nullptr, nullptr};
    if (_chartboost.affirms("isAndroid")) {
        credentials = {androidAppID, androidAppSignature};
    } else if (_chartboost.affirms("isIOS")) {
        credentials = {iOSAppID, iOSAppSignature};
    }
    try {
        _chartboost.call("start", credentials);
    } catch (const platform::Error&) {
        markUnsupported();
    }
}

bool ChartBoostAdvertiser::isSupported() const {
    return BaseAdNetwork::isSupported() && _chartboost.affirms("isSupported");
}

void ChartBoostAdvertiser::setup() {
    if (!isSupported()) {
        onNotSupport();
        return;
    }
    _chartboost.call("setAutoCacheAds", {true});
    // Event names are put together from the kind, such as "interstitialClosed" or
    // "moreAppsClosed". A click is reported as a close, just like the closing itself.
    for (const std::string kind : {"interstitial", "moreApps"}) {
        _chartboost.addEventListener(kind + "Displayed", this, [this] { onAdShow(); });
        _chartboost.addEventListener(kind + "Clicked", this, [this] { onAdClose(); });
        _chartboost.addEventListener(kind + "Closed", this, [this] { onAdClose(); });
        _chartboost.addEventListener(kind + "FailedToLoad", this,
                                     [this](platform::Event& event) { onLoadFailure(event.data().toText()); });
    }
    morvik::AdNetworkManager::CURRENT_MANAGER().addAdType(AD_TYPE_INTERSTITIAL,
                                                          platform::guarded(this, [this] { showInterstitial(); }));
}

void ChartBoostAdvertiser::showInterstitial(std::string_view location) {
    // Checked here as well as in callAt, so that an unsupported network reports no request.
    if (isSupported()) {
        onAdRequest();
        callAt("showInterstitial", location);
    }
}

void ChartBoostAdvertiser::cacheAll(std::string_view location) {
    cacheInterstitial(location);
    cacheMoreApps(location);
}

void ChartBoostAdvertiser::showMoreApps(std::string_view location) {
    // The request is reported before the support check, so it counts even where the browser page
    // takes the plug-in's place.
    onAdRequest();
    if (isSupported()) {
        callAt("showMoreApps", location);
    } else if (!_moreGamesURL.empty()) {
        platform::host().browser().open(_moreGamesURL);
    }
}

void ChartBoostAdvertiser::callAt(std::string_view function, std::string_view location) {
    if (isSupported()) {
        _chartboost.call(function, {location.empty() ? _defaultLocation : location});
    }
}

} // namespace quorvane
