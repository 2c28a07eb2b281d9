/*
 * Turns the start, completion and exit of a game into lists of events and hands each list to the
 * analytics queue in one call. Every list begins with an event named after the script and the
 * type; completion adds result events for ranked games. The lists are built first, and
 * sendEvents() drops them when no queue is available.
 */
#include "quorvane/game/director/GameAnalytics.h"

#include "morvik/services/api/facebook/FacebookOAuth.h"
#include "morvik/services/tracking/FacebookAnalytics.h"
#include "platform/core/Error.h"
#include "quorvane/data/Constants.h"
#include "quorvane/game/director/Scoreboard.h"
#include "quorvane/game/hierachy/Court.h"
#include "quorvane/game/modes/RankScript.h"

namespace quorvane {

namespace {

using Queue = morvik::FacebookAnalytics;

Queue::Record customEvent(std::string_view name, platform::Value::Map parameters) {
    return Queue::getCustomEvent(name, true, true, std::move(parameters));
}

Queue::Record gameEvent(BaseScript& script, std::string_view type) {
    return customEvent(script.fbCustomEventName() + " " + std::string(type), script.getTrackInfo(type, {}));
}

void addRankedResults(Queue::Records& events, const BaseScript& script) {
    events.push_back(customEvent("Best Combo", {{"value", script.scoreboard().bestComboCount}}));
    events.push_back(customEvent("Score", {{"value", script.scoreboard().proGain->value()}}));
    // The status goes out as the number of its enumerator, so reordering CourtStatus would change
    // the meaning of the reported values.
    events.push_back(customEvent("Court Status", {{"value", static_cast<int>(script.court().currentStatus())}}));
    // The token is read while the event is being built, so a throw leaves the results pushed above
    // in the list, and they are still sent.
    try {
        events.push_back(customEvent("With Friend", {{"hasFbFriend", Constants::FB_AUTH()->token() != nullptr}}));
    } catch (const platform::Error&) {
        return; // the token cannot be read, so there is nothing to say
    }
}

void sendEvents(Queue::Records events) {
    if (Queue::isAvailable()) {
        Queue::CURRENT_MANAGER().sendAppEvent(std::move(events));
    }
}

} // namespace

void GameAnalytics::reportStart(BaseScript& script) {
    sendEvents({gameEvent(script, BaseScript::TRACK_EVENT_GAME_START)});
}

void GameAnalytics::reportCompletion(BaseScript& script) {
    Queue::Records events{gameEvent(script, BaseScript::TRACK_EVENT_GAME_COMPLETE)};
    if (dynamic_cast<const RankScript*>(&script)) {
        addRankedResults(events, script);
    }
    sendEvents(std::move(events));
}

void GameAnalytics::reportExit(BaseScript& script) {
    sendEvents({gameEvent(script, BaseScript::TRACK_EVENT_GAME_EXIT)});
}

} // namespace quorvane
