/*
 * Tracks whether a network's ad is on the screen and turns the steps of an ad's life into change
 * events for the mediator. All networks share one count of open ads and one saved mute setting:
 * the first ad to open saves the setting and mutes, and the last to close restores it. When the
 * mediator handles an event, it calls back for the tracking details of the network that sent it.
 */
#include "morvik/services/advertisement/BaseAdNetwork.h"

#include "morvik/data/settings/SettingManager.h"
#include "morvik/services/advertisement/AdNetworkManager.h"
#include "morvik/services/tracking/FacebookAppEvents.h"
#include "morvik/util/device/DeviceUtils.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayEngine.h"
#include "platform/stage/Runtime.h"

#include <utility>

namespace morvik {

namespace {

// Shared by the networks, or a second ad would take the first one's silence for the player's choice.
platform::Global<int> adsOnScreen;
platform::Global<bool> restoreVolumeMute;

} // namespace

BaseAdNetwork::BaseAdNetwork(std::string name, std::string version, bool isDebug)
    : _name(std::move(name)), _version(std::move(version)), _isDebug(isDebug) {
    // The mute setting is stored, so an ad that never closes must not take it into the next run.
    platform::runtime().addEventListener(platform::Runtime::EXITING, this, &BaseAdNetwork::onAdClose);
}

bool BaseAdNetwork::isEnabled() const {
    return AdNetworkManager::CURRENT_MANAGER().isEnabled();
}

platform::Value::Map BaseAdNetwork::getTrackInfo(std::string_view type, platform::Value::Map returnObject) {
    if (_isDebug) {
        platform::logLine("[Morvik] Ad Event:", type, "Ad Network:", name(), "SDK:", version());
    }
    // Device details are added just for the two failure events; other events carry only the
    // network's name and version besides what was passed in.
    if (type == TRACK_EVENT_NOT_SUPPORT || type == TRACK_EVENT_FAIL_LOAD_AD) {
        returnObject = DeviceUtils::withTrackInfo(std::move(returnObject));
    }
    returnObject[std::string(TRACK_PARAM_AD_NETWORK_NAME_STRING)] = name();
    returnObject[std::string(TRACK_PARAM_AD_NETWORK_SDK_VER_STRING)] = version();
    return returnObject;
}

void BaseAdNetwork::onNotSupport() {
    report(TRACK_EVENT_NOT_SUPPORT);
}

void BaseAdNetwork::onLoadFailure(std::string_view errorMsg) {
    // Without a message the event data is the bare name, with one it is a record. The mediator's
    // handler accepts both forms.
    if (errorMsg.empty()) {
        report(TRACK_EVENT_FAIL_LOAD_AD);
    } else {
        report(platform::Value::Map{{std::string(FacebookAppEvents::FB_PARAM_EVENT_NAME), TRACK_EVENT_FAIL_LOAD_AD},
                                    {"errorMsg", errorMsg}});
    }
}

void BaseAdNetwork::onAdRequest() {
    report(TRACK_EVENT_REQUEST_AD);
}

void BaseAdNetwork::onAdShow() {
    // The flag makes a repeated show count once. If A opens, B opens, A closes and B closes, the
    // count runs 1, 2, 1, 0: the setting is saved at the first step and restored at the last.
    // Saving it again at B would store the muted state as the player's choice.
    if (!std::exchange(_isVisible, true) && ++*adsOnScreen == 1) {
        restoreVolumeMute = SettingManager::CurrentManager().isVolumeMute();
        SettingManager::CurrentManager().setVolumeMute(true);
    }
    if (platform::DisplayEngine* engine = platform::DisplayEngine::current()) {
        engine->cancelTouches();
    }
    report(TRACK_EVENT_SHOW_AD);
}

void BaseAdNetwork::onAdClose() {
    // A close without a matching show changes nothing, which matters because this also runs at
    // exit for networks that have no ad open.
    if (std::exchange(_isVisible, false) && --*adsOnScreen == 0) {
        SettingManager::CurrentManager().setVolumeMute(restoreVolumeMute);
    }
}

void BaseAdNetwork::report(platform::Value data) {
    dispatchEventWith(platform::Event::CHANGE, false, std::move(data));
}

} // namespace morvik
