/*
 * Sends application events through the current Facebook analytics manager. start() creates it with
 * the launch event, and activate() later switches it on if it is available.
 */
#include "quorvane/online/Analytics.h"

#include "morvik/services/googleplay/GooglePlayService.h"
#include "morvik/services/tracking/FacebookAnalytics.h"
#include "morvik/util/device/DeviceUtils.h"
#include "morvik/world/BaseWorld.h"
#include "platform/core/Log.h"
#include "quorvane/data/Constants.h"

namespace quorvane {

namespace {

std::string attributionId() {
    if (!morvik::GooglePlayService::isSupported()) {
        return {};
    }
    // The advertiser ID is used only when the attribution ID is empty. Without Google Play both
    // are skipped and the result is an empty string.
    const std::string id = morvik::GooglePlayService::AttributionID();
    return id.empty() ? morvik::GooglePlayService::AdvertiserID() : id;
}

} // namespace

void Analytics::start() {
    // The function itself is passed, not its result, so the sender asks for the ID.
    platform::create<morvik::FacebookAnalytics>("v2.5", Constants::FB_TRACKING_APP_ID(), attributionId, true)
        ->sendAppEvent({morvik::FacebookAnalytics::getMobileActivateAppEvent()});
}

void Analytics::activate() {
    if (morvik::FacebookAnalytics::isAvailable()) {
        morvik::FacebookAnalytics::CURRENT_MANAGER().setActivated(true);
    }
}

void Analytics::reportUncaughtError(const std::string& message) {
    // Building the event is inside the try as well, since that can throw too. The message is
    // logged afterwards whether or not sending worked.
    try {
        const platform::Value::Map event =
            morvik::FacebookAnalytics::getCustomEvent(morvik::BaseWorld::TRACK_EVENT_UNCAUGHT_ERROR, true, true,
                                                      morvik::DeviceUtils::withTrackInfo({{"errorMsg", message}}));
        morvik::FacebookAnalytics::CURRENT_MANAGER().sendAppEvent({event});
    } catch (const std::exception& failure) {
        platform::logLine("[WARNING]", "Error occur when catching error:", failure.what());
    }
    platform::logLine("[WARNING]", message);
}

} // namespace quorvane
