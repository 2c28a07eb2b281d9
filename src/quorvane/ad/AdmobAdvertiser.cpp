/*
 * Shows interstitials or banners through GooglePlayService and passes what happens to them on to
 * BaseAdNetwork. The constructor picks the ad unit for the device; setup listens to the service,
 * registers one ad type with the current AdNetworkManager and hands over the keywords. The
 * manager's callback then leads to showAd, and the service's events come back as a show, a close
 * or a load failure.
 */
#include "quorvane/ad/AdmobAdvertiser.h"

#include "morvik/services/advertisement/AdNetworkManager.h"
#include "morvik/services/googleplay/adSettings/AdSize.h"
#include "morvik/services/googleplay/adSettings/AdStatus.h"
#include "morvik/util/device/DeviceUtils.h"

namespace quorvane {

AdmobAdvertiser::AdmobAdvertiser(const std::string& androidAdUnitID, const std::string& iOSAdUnitID,
                                 std::vector<std::string> keywords, bool useInterstitial, bool isDebugMode)
    : BaseAdNetwork("Admob"), _admob(isDebugMode), _useInterstitial(useInterstitial), _keywords(std::move(keywords)) {
    // The device type is tested as bit flags; with neither bit set, adUnitID stays without a
    // value.
    const std::uint32_t device = morvik::DeviceUtils::deviceType();
    if ((device & morvik::DeviceUtils::DEVICE_ANDROID_LINUX) != 0) {
        adUnitID = androidAdUnitID;
    } else if ((device & morvik::DeviceUtils::DEVICE_IOS) != 0) {
        adUnitID = iOSAdUnitID;
    }
}

bool AdmobAdvertiser::isSupported() const {
    return BaseAdNetwork::isSupported() && morvik::GooglePlayService::isSupported();
}

void AdmobAdvertiser::setup() {
    if (!isSupported()) {
        onNotSupport();
        return;
    }
    _admob.addEventListener(morvik::AdStatus::Status_AdLoaded, this, &AdmobAdvertiser::adLoadedHandler);
    _admob.addEventListener(morvik::AdStatus::Status_AdClosed, this, [this] { onAdClose(); });
    _admob.addEventListener(morvik::AdStatus::Status_AdFailedToLoad, this, [this] { onLoadFailure(""); });
    // Only one of the two types is registered, and the callback shows a banner at the default
    // position of 20.
    morvik::AdNetworkManager::CURRENT_MANAGER().addAdType(_useInterstitial ? AD_TYPE_INTERSTITIAL : AD_TYPE_BANNER,
                                                          platform::guarded(this, [this] { showAd(); }));
    for (const std::string& keyword : _keywords) {
        _admob.addKeyword(keyword);
    }
}

void AdmobAdvertiser::showAd(unsigned position) {
    if (!isSupported()) {
        return;
    }
    onAdRequest();
    if (_useInterstitial) {
        _admob.showInterstitial(adUnitID);
    } else {
        _admob.showBanner(morvik::AdNetworkManager::isPortrait(), morvik::AdSize::SMART_BANNER_Landscape, position,
                          adUnitID);
    }
}

void AdmobAdvertiser::hideBanner() {
    // closeAll comes here too, so for interstitials it changes nothing.
    if (!_useInterstitial && isSupported()) {
        _admob.hideBanner();
        onAdClose();
    }
}

// A banner that finishes loading while the network is not enabled is hidden at once and reported
// as closed, not as shown.
void AdmobAdvertiser::adLoadedHandler() {
    // The native side shows an ad as soon as it has loaded.
    if (_useInterstitial || isEnabled()) {
        onAdShow();
    } else {
        hideBanner();
    }
}

} // namespace quorvane
