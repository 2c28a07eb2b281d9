/*
 * Keeps a list of tweens that the root timelines render, and places appended ones by changing
 * their start times. Ended tweens may linger in the list, so each method checks whether a tween is
 * alive.
 */
#include "platform/tween/Timeline.h"

#include "platform/tween/TweenLibrary.h"

#include <algorithm>

namespace platform {

void Timeline::append(std::span<const TweenPtr> tweens) {
    // Never earlier than now, so an idle timeline does not start tweens in the past.
    double end = TweenLibrary::instance().secondsRoot().time();
    for (const TweenPtr& held : _tweens) {
        if (held->isAlive()) {
            end = std::max(end, held->startTime() + held->totalDuration());
        }
    }
    for (const TweenPtr& tween : tweens) {
        if (tween) {
            // With an end of 10, delays of 0 and 1 give starts at 10 and 11.
            tween->_startTime = end + tween->delay();
            add(tween);
        }
    }
}

void Timeline::add(TweenPtr tween) {
    std::erase_if(_tweens, [](const TweenPtr& held) { return !held->isAlive(); });
    if (tween) {
        _tweens.push_back(std::move(tween));
    }
}

void Timeline::clear() {
    for (const TweenPtr& tween : _tweens) {
        tween->kill();
    }
    _tweens.clear();
}

bool Timeline::isActive() const {
    return std::any_of(_tweens.begin(), _tweens.end(), [](const TweenPtr& tween) { return tween->isAlive(); });
}

} // namespace platform
