/*
 * Collects app events and posts them in batches to the Graph API. `sendAppEvent` stacks events
 * and, when active and idle, `post` moves the whole stack into `_sendingEvents` and queues one
 * request through the base loader. Success discards that batch, while failure returns it to the
 * stack. The base's own retrying is therefore switched off in `finishLoad`: events are repeated,
 * not requests.
 */
#include "morvik/services/tracking/FacebookAnalytics.h"

#include "morvik/data/values/Params.h"
#include "morvik/services/api/facebook/FacebookHosts.h"
#include "platform/core/Callback.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

#include <fmt/core.h>

#include <iterator>
#include <utility>

namespace morvik {

namespace {

platform::Global<std::shared_ptr<FacebookAnalytics>> currentAnalytics;

/// Every field, also an empty one, which `Params` would leave out: the endpoint expects each of them in every post.
std::string formText(const platform::Value::Map& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) {
        // Only the value is encoded; the names are fixed ones that need none.
        pairs.push_back(name + "=" + Params::encode(Params::valueText(value)));
    }
    return platform::join(pairs, "&");
}

} // namespace

FacebookAnalytics& FacebookAnalytics::CURRENT_MANAGER() {
    if (!isAvailable()) {
        throw platform::Error("Not declare fb analytics.");
    }
    return **currentAnalytics;
}

bool FacebookAnalytics::isAvailable() {
    return *currentAnalytics != nullptr;
}

// The address is fixed here, so a later change of the current hosts has no effect on it. The graph
// root must end in a slash, as none is added before the version.
FacebookAnalytics::FacebookAnalytics(std::string_view version, std::string_view fbAppId,
                                     platform::Callback<std::string()> trackingIDFunc, bool isDebug,
                                     IRequestLoaderListener* listener, int retryConnection)
    : RequestLoader(listener, retryConnection),
      _url(fmt::format("{}{}/{}/activities", FacebookHosts::current().graph, version, fbAppId)), _isDebug(isDebug),
      _trackingIDFunc(std::move(trackingIDFunc)) {
    if (isAvailable()) {
        throw platform::Error("Duplicate fb analytics.");
    }
}

// Done after construction, when a shared pointer owns the object; a duplicate has thrown by then
// and never replaces the current one.
void FacebookAnalytics::onCreated() {
    currentAnalytics = platform::shared(this);
}

void FacebookAnalytics::setActivated(bool isActivated) {
    // `exchange` yields the old state, so only the change from off to on goes further. Switching
    // off keeps the stacked events.
    if (std::exchange(_isActivated, isActivated) || !isActivated) {
        return;
    }
    if (_isDebug) {
        platform::logLine("[Morvik] Activate fb analytics.");
    }
    if (!_stackEvents.empty()) {
        // Adds no events, but posts those that were stacked while inactive. Tracking flags given
        // with them were not kept, so the defaults apply.
        sendAppEvent({});
    }
}

void FacebookAnalytics::sendAppEvent(Records customEvents, bool withAdvertiserTrack, bool withApplicationTracking) {
    // New events go in front in their own order: a and b added to a stack of c give a, b, c.
    _stackEvents.insert(_stackEvents.begin(), std::move_iterator(customEvents.begin()),
                        std::move_iterator(customEvents.end()));
    // While a post is under way, events only stack up; its end does not send them, the next call
    // does.
    if (_isActivated && !isBusy()) {
        post(withAdvertiserTrack, withApplicationTracking);
    } else if (_isDebug) {
        platform::logLine("[WARNING] Not yet activate fb analytics.");
    }
}

// The flags hold for the whole batch, earlier events included. Without a tracking function the
// attribution is sent empty.
void FacebookAnalytics::post(bool withAdvertiserTrack, bool withApplicationTracking) {
    const platform::Value::Map form{
        {"event", "CUSTOM_APP_EVENTS"},
        {"attribution", _trackingIDFunc ? _trackingIDFunc() : ""},
        {"advertiser_tracking_enabled", withAdvertiserTrack ? 1 : 0},
        {"application_tracking_enabled", withApplicationTracking ? 1 : 0},
        {"custom_events", platform::toJson(platform::Value::List(_stackEvents.begin(), _stackEvents.end()))},
    };

    // Must follow the form, which reads the stack. From here on the stack holds only events that
    // came after this post.
    _sendingEvents = std::exchange(_stackEvents, {});
    load(std::make_shared<platform::WebRequest>(platform::WebRequest{
        .url = _url, .method = "POST", .contentType = "application/x-www-form-urlencoded", .body = formText(form)}));
}

// Clearing comes first, so the base sees an empty queue and stops its timer. A failed request left
// here would be sent again although its events are back on the stack, and they would arrive twice.
void FacebookAnalytics::finishLoad() {
    clearPendingRequests();
    RequestLoader::finishLoad();
}

void FacebookAnalytics::completeHandler(platform::Event& event) {
    // Happens whatever `success` says; that field is only logged.
    _sendingEvents.clear();
    if (_isDebug) {
        if (const platform::Value success = reply()["success"]; success.isAbsent()) {
            platform::logLine("[Morvik] Send data to fb analytics. Unable to parse complete msg.");
        } else {
            platform::logLine("[WARNING] Send data to fb analytics. Successfully?", success.toText());
        }
    }
    // Comes last, since the listener may release this object.
    RequestLoader::completeHandler(event);
}

void FacebookAnalytics::failureHandler(platform::ErrorEvent& event) {
    // Failed events go behind those stacked meanwhile and wait for the next post.
    std::ranges::move(_sendingEvents, std::back_inserter(_stackEvents));
    // The moved-from elements are still in the list and must go.
    _sendingEvents.clear();
    if (_isDebug) {
        if (const platform::Value message = reply()["error"]["message"]; message.isAbsent()) {
            platform::logLine("[WARNING] Fail to send data to fb analytics. Unable to parse error msg.");
        } else {
            platform::logLine("[WARNING] Fail to send data to fb analytics:", message.toText());
        }
    }
    RequestLoader::failureHandler(event);
}

// Reads the text loader, which is the one the base picks for this form content type.
platform::Value FacebookAnalytics::reply() const {
    return platform::tryParseJson(urlLoader().data());
}

} // namespace morvik
