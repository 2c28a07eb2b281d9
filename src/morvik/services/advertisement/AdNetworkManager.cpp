/*
 * Keeps a table of named ad types and runs the one that a web script picks for a given moment of
 * the game. A request sends the status to the mediator URL. The reply names the type to show,
 * while a failed load or a lack of URL falls back to a random type. Networks are added once the
 * manager is current, and their change events are passed on to the analytics, as are the
 * mediator's own results.
 */
#include "morvik/services/advertisement/AdNetworkManager.h"

#include "morvik/services/tracking/FacebookAnalytics.h"
#include "platform/core/Callback.h"
#include "platform/core/Global.h"
#include "platform/core/LiveList.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"

#include <algorithm>
#include <utility>

namespace morvik {

namespace {

platform::Global<std::shared_ptr<AdNetworkManager>> currentAdManager;

} // namespace

AdNetworkManager& AdNetworkManager::CURRENT_MANAGER() {
    if (!*currentAdManager) {
        throw platform::Error("Not declare ad manager.");
    }
    return **currentAdManager;
}

AdNetworkManager::AdNetworkManager(std::string_view mediateURL, AdNetworks networks, bool isDebug)
    : _mediateURL(platform::create<Url>(mediateURL)), _isDebug(isDebug), _networkList(std::move(networks)) {
    if (*currentAdManager) {
        throw platform::Error("Duplicate ad manager.");
    }
    // This entry must be added first: the random choice skips index 0, and a table of size one is
    // taken to mean that there are no ads.
    addAdType(AD_TYPE_EMPTY, [] {});
    _loader->addEventListener(platform::Event::COMPLETE, this, &AdNetworkManager::completeHandler);
    _loader->addEventListener(platform::ErrorEvent::IO_ERROR, this,
                              [this] { showRandomAd(TRACK_EVENT_MEDIATOR_REQUEST_FAILURE); });
}

void AdNetworkManager::onCreated() {
    currentAdManager = platform::shared(this); // first: the networks register through it
    // The list is emptied before the loop because addNetwork appends to the same list and checks
    // it for duplicates. Left in place, each network would be found there already and throw.
    for (const auto& network : std::exchange(_networkList, {})) {
        addNetwork(network);
    }
}

void AdNetworkManager::addNetwork(const std::shared_ptr<BaseAdNetwork>& network) {
    if (std::ranges::any_of(_networkList, [&](const auto& added) { return added->name() == network->name(); })) {
        throw platform::Error("Duplicate ad network.");
    }
    _networkList.push_back(network);
    // Listening starts before setup, so that an event reported during setup, such as a network
    // that is not supported, still reaches the analytics.
    network->addEventListener(platform::Event::CHANGE, &AdNetworkManager::trackAdNetworkHandler);
    network->setup();
}

bool AdNetworkManager::isVisible() const {
    return std::ranges::any_of(_networkList, [](const auto& network) { return network->isVisible(); });
}

bool AdNetworkManager::isPortrait() {
    const platform::ScreenMetrics screen = platform::host().screen();
    return screen.height >= screen.width;
}

void AdNetworkManager::requestAdType(std::string_view status) {
    // One entry means that just the empty type is registered, so a reply could not lead to an ad.
    // An unset condition function counts as consent.
    if (_adTypes.size() == 1 || (isConditionValidFunc && !isConditionValidFunc())) {
        return;
    }
    if (!_mediateURL) {
        platform::logLine("[WARNING] No mediate URL.");
        showRandomAd(TRACK_EVENT_MEDIATOR_CONNECT_FAILURE);
        return;
    }
    // The status is stored only when a request is about to be sent; the early returns above leave
    // the previous one in place.
    _currentRequestStatus = status;
    _loader->load({.url = _mediateURL->cloneUrl()->addParam("status", status).toString()});
}

void AdNetworkManager::completeHandler() {
    const std::string adType = _loader->data();
    showAd(adType);
    // This records the type named in the reply, even when showAd did not know it and played
    // another.
    trackEvent(TRACK_EVENT_MEDIATOR_SUCCESS, {{"show", adType}});
}

void AdNetworkManager::showRandomAd(std::string_view failureEvent) {
    showAd("");
    trackEvent(failureEvent);
}

void AdNetworkManager::addAdType(std::string_view adType, platform::Callback<void()> showFunc) {
    if (findAdType(adType)) {
        throw platform::Error("Duplicate ad type.");
    }
    _adTypes.push_back({std::string(adType), std::move(showFunc)});
}

const AdNetworkManager::AdType* AdNetworkManager::findAdType(std::string_view name) const {
    const auto found = std::ranges::find(_adTypes, name, &AdType::name);
    return found != _adTypes.end() ? &*found : nullptr;
}

bool AdNetworkManager::showAd(std::string_view adType) {
    const AdType* chosen = findAdType(adType);
    if (!chosen) {
        platform::logLine("[WARNING] No such ad type:", adType, ", will play a random ad instead.");
        // The empty type is left out of the draw. With four entries there are three choices, and a
        // random number of 0.5 gives 1.5, cut to 1, so index 2 is shown. With no choices nothing
        // is shown and the caller gets false.
        const auto choices = static_cast<double>(_adTypes.size() - 1);
        if (choices == 0) {
            return false;
        }
        chosen = &_adTypes[1 + platform::toUint32(platform::randomNumber() * choices)];
    }
    if (_isDebug) {
        platform::logLine("[Morvik] Call ad type:", chosen->name);
    }
    chosen->show();
    return true;
}

void AdNetworkManager::closeAll() {
    // A network's own code runs here, and may add a network, which waits for the next call.
    platform::walk(_networkList, [](const std::shared_ptr<BaseAdNetwork>& network) { network->closeAll(); });
}

void AdNetworkManager::trackEvent(std::string_view eventName, platform::Value::Map returnObj) {
    if (FacebookAnalytics::isAvailable()) {
        FacebookAnalytics::CURRENT_MANAGER().sendAppEvent(
            {FacebookAnalytics::getCustomEvent(eventName, true, true, std::move(returnObj))});
    }
}

void AdNetworkManager::trackAdNetworkHandler(platform::Event& event) {
    if (!FacebookAnalytics::isAvailable()) {
        return;
    }
    const platform::Value& data = event.data();
    const platform::Value::Map* record = data.map();
    // The event data is either the bare event name or a record that holds the name under a key. A
    // record is also handed to the network, which adds its own details; a bare name starts from an
    // empty map.
    const std::string name = (record ? data[FacebookAnalytics::FB_PARAM_EVENT_NAME] : data).toText();
    auto& network = dynamic_cast<IAdNetwork&>(*event.target());
    trackEvent(name, network.getTrackInfo(name, record ? *record : platform::Value::Map()));
}

} // namespace morvik
