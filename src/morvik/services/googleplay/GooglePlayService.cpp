#include "morvik/services/googleplay/GooglePlayService.h"

#include "morvik/data/local/ClassAliases.h"
#include "morvik/services/googleplay/GooglePlayAppStateClientStatus.h"
#include "morvik/services/googleplay/events/ConflictInfoEvent.h"
#include "morvik/services/googleplay/events/LoadInfoEvent.h"
#include "platform/core/Global.h"

#include <fmt/core.h>

namespace morvik {

namespace {

platform::Global<std::shared_ptr<platform::ExtensionContext>> sharedPlayContext;

/// Absent when there is no extension or the call fails.
platform::Value askQuietly(std::string_view function) {
    try {
        const auto context = GooglePlayService::extContext();
        return context ? context->call(function) : platform::Value();
    } catch (const platform::Error&) {
        return {};
    }
}

std::string askForText(std::string_view function) {
    const platform::Value answer = askQuietly(function);
    return answer.isText() ? answer.toText() : "";
}

platform::Bytes slotBytes(int stateKey, const platform::Value& data) {
    platform::Bytes bytes = ClassAliases::serialise(data);
    if (stateKey < 0 || stateKey > GooglePlayService::MAX_SLOT_KEY) {
        throw platform::Error(
            fmt::format("State key {} is not between 0 and {}.", stateKey, GooglePlayService::MAX_SLOT_KEY));
    }
    if (bytes.size() > GooglePlayService::MAX_SLOT_SIZE) {
        throw platform::Error(fmt::format("Data size of{}, that exceed limitation of {}.", bytes.size(),
                                          GooglePlayService::MAX_SLOT_SIZE));
    }
    return bytes;
}

platform::Value textOrNull(const std::optional<std::string>& text) {
    return text ? platform::Value(*text) : nullptr;
}

} // namespace

std::shared_ptr<platform::ExtensionContext> GooglePlayService::extContext() {
    if (!*sharedPlayContext) {
        sharedPlayContext = createExtContext(EXTENSION_ID);
    }
    return *sharedPlayContext;
}

bool GooglePlayService::isSupported() {
    return askQuietly("isSupported") == true;
}

std::string GooglePlayService::AttributionID() {
    return askForText("AttributionID");
}

std::string GooglePlayService::AdvertiserID() {
    return askForText("AdvertiserID");
}

GooglePlayService::GooglePlayService(bool isDebugMode)
    : BaseNativeExtension(extContext(), isDebugMode, "[Google Play Games Service]") {}

void GooglePlayService::setUp(int requestedClients, std::string_view clientID) {
    _isSetup = call("setUp", {requestedClients, clientID}).has_value();
}

void GooglePlayService::signIn() {
    changeSignIn(true);
}

void GooglePlayService::signOut() {
    changeSignIn(false);
}

void GooglePlayService::changeSignIn(bool signsIn) {
    if (!_isSetup) {
        debugTrace("Need Setup.");
    } else if (isSignedIn() == signsIn) {
        debugTrace(signsIn ? "Already signed in." : "Already signed out.");
    } else {
        call(signsIn ? "signIn" : "signOut");
    }
}

std::optional<std::string> GooglePlayService::getPlayerDisplayName() {
    const platform::Value name = call("getPlayerDisplayName").value_or("<Unknown>");
    return name.isText() ? std::optional(name.toText()) : std::nullopt;
}

void GooglePlayService::resolveState(int stateKey, std::string_view version, const platform::Value& data) {
    attempt([&] { context().call("GooglePlayResolveState", {stateKey, version, slotBytes(stateKey, data)}); });
}

void GooglePlayService::updateState(int stateKey, const platform::Value& data) {
    attempt([&] { context().call("GooglePlayUpdateState", {stateKey, slotBytes(stateKey, data)}); });
}

void GooglePlayService::incrementAchievement(std::string_view achievementID, int numSteps) {
    call("incrementAchievement", {achievementID, numSteps});
}

platform::Value GooglePlayService::showBanner(bool isPortrait, std::string_view size, unsigned position,
                                              const std::optional<std::string>& adUnitID) {
    return call("ShowBanner", {isPortrait, size, position, textOrNull(adUnitID)}).value_or(nullptr);
}

platform::Value GooglePlayService::showInterstitial(const std::optional<std::string>& adUnitID) {
    return call("ShowInterstitial", {textOrNull(adUnitID)}).value_or(nullptr);
}

void GooglePlayService::statusHandler(platform::StatusEvent& event) {
    using Status = GooglePlayAppStateClientStatus;
    traceStatus(event);
    if (event.code() == Status::STATUS_OK || event.code() == Status::STATUS_STATE_KEY_NOT_FOUND) {
        dispatchEvent(LoadInfoEvent(LoadInfoEvent::LOADED_INFO, getLoadData()));
    } else if (event.code() == Status::STATUS_NEED_RESOLVE_CONFLICT) {
        dispatchEvent(ConflictInfoEvent(ConflictInfoEvent::RESOLVE_CONFLICT, getConflictData()));
    } else {
        dispatchEventWith(event.code());
    }
}

std::optional<LoadInfo> GooglePlayService::getLoadData() {
    std::optional<LoadInfo> info;
    attempt([&] { info = LoadInfo::fromNative(context().call("getLoadData")); });
    return info;
}

std::optional<ConflictInfo> GooglePlayService::getConflictData() {
    std::optional<ConflictInfo> info;
    attempt([&] { info = ConflictInfo::fromNative(context().call("getConflictData")); });
    return info;
}

} // namespace morvik
