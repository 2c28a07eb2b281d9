/*
 * Plays videos through the video ad plug-in: the constructor creates it, setup wires its start and
 * finish events to BaseAdNetwork and registers the video type, and displayAd asks for a video to
 * be shown.
 */
#include "quorvane/ad/VungleAdvertiser.h"

#include "morvik/services/advertisement/AdNetworkManager.h"

namespace quorvane {

VungleAdvertiser::VungleAdvertiser(std::string_view androidId, std::string_view iOSId, bool isSoundEnabled)
    : BaseAdNetwork("Vungle", "2.4.3"), _isSoundEnabled(isSoundEnabled) {
    try {
        // The plug-in takes the iOS id first, the reverse of the constructor's order.
        _plugIn.call("create", {iOSId, androidId});
    } catch (const platform::Error&) {
        markUnsupported();
    }
}

bool VungleAdvertiser::isSupported() const {
    return BaseAdNetwork::isSupported() && _plugIn.affirms("isSupported");
}

void VungleAdvertiser::setup() {
    if (!isSupported()) {
        onNotSupport();
        return;
    }
    _plugIn.addEventListener("adStarted", this, [this] { onAdShow(); });
    _plugIn.addEventListener("adFinished", this, [this] { onAdClose(); });
    morvik::AdNetworkManager::CURRENT_MANAGER().addAdType(AD_TYPE_VIDEO,
                                                          platform::guarded(this, [this] { displayAd(); }));
    _plugIn.call("setSoundEnabled", {_isSoundEnabled});
}

void VungleAdvertiser::displayAd(bool showCloseButton, int orientationHint) {
    if (!isSupported()) {
        return;
    }
    onAdRequest();
    // Having no video at hand is reported as a load failure, so the request just reported gets an
    // outcome.
    if (!_plugIn.affirms("isAdAvailable")) {
        onLoadFailure("");
        return;
    }
    // In portrait the hint becomes 2 | 0x200 = 0x202, in landscape 1 | 0x100 = 0x101. A value
    // other than -1 is passed on unchanged.
    if (orientationHint == -1) {
        orientationHint = morvik::AdNetworkManager::isPortrait() ? HINT_PORTRAIT | HINT_ANDROID_MATCH_VIDEO
                                                                 : HINT_LANDSCAPE | HINT_ANDROID_AUTO_ROTATE;
    }
    _plugIn.call("displayAd", {showCloseButton, orientationHint});
}

} // namespace quorvane
