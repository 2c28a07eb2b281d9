/*
 * Answers questions about the device from the host's facts, the display engine and the local
 * store. Most answers are read afresh on each call; the device id is instead loaded from the
 * store, and made and saved when no usable one is there. The tracking parameters are gathered from
 * these same answers.
 */
#include "morvik/util/device/DeviceUtils.h"

#include "morvik/data/local/ClassAliases.h"
#include "morvik/data/local/LDeviceUID.h"
#include "morvik/data/local/LocalDataManager.h"
#include "morvik/util/BitOperations.h"
#include "platform/core/Text.h"
#include "platform/display/DisplayEngine.h"
#include "platform/host/DeviceFacts.h"
#include "platform/host/Host.h"

#include <fmt/core.h>

namespace morvik {
namespace {

constexpr std::string_view DEVICE_UID_KEY = "LocalData Device UID";

const platform::DeviceFacts& deviceFacts() {
    return platform::host().device();
}

} // namespace

std::string DeviceUtils::deviceUID() {
    // Without its alias a good id would look unreadable, and be replaced.
    ClassAliases::registerClassAlias<LDeviceUID>(LDeviceUID::CLASS_ALIAS_NAME);
    LocalDataManager& store = LocalDataManager::CURRENT_MANAGER();
    auto slot = store.load(DEVICE_UID_KEY, LDeviceUID::deviceUIDFactory).object<LDeviceUID>();
    // A stored value of another type gives a null slot, and one with an empty key is no use as an
    // id. Both are replaced and saved at once, so that the next call finds the same id.
    if (!slot || slot->key().empty()) {
        slot = LDeviceUID::deviceUIDFactory();
        store.save(DEVICE_UID_KEY, slot);
    }
    return slot->key();
}

std::uint32_t DeviceUtils::deviceType() {
    // The texts in the device list are lower case, so the facts must be too before the search.
    const std::string information =
        platform::toLowerCase(deviceFacts().operatingSystem + " " + deviceFacts().manufacturer);
    std::uint32_t type = DEVICE_UNKNOWN;
    for (const auto& [text, bit] : DEVICE_LIST) {
        if (information.find(text) != std::string::npos) {
            type |= bit;
        }
    }
    // The text "android linux" also contains "linux", so such a device collects 4 | 32 = 36.
    // Taking the Linux bit away leaves 4, which keeps it out of the desktop group.
    return BitOperations::isCollideWith(type, DEVICE_ANDROID_LINUX) ? type & ~DEVICE_LINUX : type;
}

std::string DeviceUtils::language() {
    return deviceFacts().language;
}

std::string DeviceUtils::playerVersion() {
    return deviceFacts().runtimeVersion;
}

std::string DeviceUtils::appID() {
    return deviceFacts().application.id;
}

std::string DeviceUtils::appVersion() {
    return deviceFacts().application.versionNumber;
}

bool DeviceUtils::isDebug() {
    // The match is case-sensitive, and an empty id counts as no debug build.
    return appID().ends_with("debug");
}

std::string DeviceUtils::resolution() {
    const platform::ScreenMetrics screen = platform::host().screen();
    return fmt::format("{} x {} [{}dpi]", screen.width, screen.height, platform::numberToText(screen.dpi));
}

std::string DeviceUtils::gpuCondition() {
    const platform::DisplayEngine* engine = platform::DisplayEngine::current();
    return engine ? engine->driverInfo() + " scale: " + platform::numberToText(engine->contentScaleFactor()) : "";
}

bool DeviceUtils::hasPhysicalKeyboard() {
    return deviceFacts().hasPhysicalKeyboard;
}

std::optional<std::string> DeviceUtils::browserURL() {
    return deviceFacts().pageAddress;
}

platform::Value::Map DeviceUtils::withTrackInfo(platform::Value::Map returnObject) {
    const auto put = [&returnObject](std::string_view key, platform::Value value) {
        // An entry that already has one of these names is overwritten; all others stay in the map.
        returnObject.insert_or_assign(std::string(key), std::move(value));
    };
    put(TRACK_PARAM_DEVICE_TYPE_STRING, deviceType());
    put(TRACK_PARAM_DEVICE_LANG_STRING, language());
    put(TRACK_PARAM_DEVICE_PLAYER_VERSION_STRING, playerVersion());
    put(TRACK_PARAM_DEVICE_RESOLUTION_STRING, resolution());
    put(TRACK_PARAM_DEVICE_GPU_CONDITION_STRING, gpuCondition());
    put(TRACK_PARAM_DEVICE_APP_VERSION_STRING, appVersion());
    return returnObject;
}

platform::Value::Map DeviceUtils::getTrackInfo(std::string_view /*type*/, platform::Value::Map returnObject) {
    return withTrackInfo(std::move(returnObject));
}

} // namespace morvik
