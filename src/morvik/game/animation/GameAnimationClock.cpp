/*
 * Starts queued animations in batches and ticks them together with those added directly. Pushes
 * only fill the queue; a tick that finds nothing tracked moves one batch through add, advances the
 * clock, then forgets what it no longer contains.
 */
#include "morvik/game/animation/GameAnimationClock.h"

#include "platform/core/Callback.h"
#include "platform/display/animation/DelayedCall.h"

#include <utility>

namespace morvik {

GameAnimationClock::GameAnimationClock(platform::AnimationClock* parent, bool defaultActivate) : _parent(parent) {
    setActivated(defaultActivate);
}

void GameAnimationClock::setActivated(bool isActivated) {
    // The flag starts false, so a constructor call with false leaves the parent untouched.
    if (isActivated == _isActivated) {
        return;
    }
    if (_parent && isActivated) {
        _parent->attach(*this);
    } else if (_parent) {
        _parent->remove(this);
    }
    _isActivated = isActivated;
}

void GameAnimationClock::pushAnimation(std::shared_ptr<platform::IAnimatable> animation) {
    _queue.push_back(std::move(animation));
}

void GameAnimationClock::pushFunction(platform::Callback<void()> func, double delay) {
    pushAnimation(platform::create<platform::DelayedCall>(std::move(func), delay));
}

void GameAnimationClock::add(std::shared_ptr<platform::IAnimatable> animation) {
    _current.emplace_back(animation);
    AnimationClock::add(std::move(animation));
}

void GameAnimationClock::advanceTime(double seconds) {
    const platform::ReleaseScope scope;
    if (!isBusy()) {
        startNextBatch();
    }
    AnimationClock::advanceTime(seconds);
    std::erase_if(_current, [this](const auto& animation) { return !contains(animation.get()); });
}

void GameAnimationClock::startNextBatch() {
    // With A, B, a break and C queued, one tick starts A and B, and C waits for a tick that begins
    // with both gone. A break at the front uses up a tick without starting anything.
    while (hasPending()) {
        auto animation = std::move(_queue.front());
        _queue.pop_front();
        if (animation == END_OF_ANIMATIONS) {
            return;
        }
        add(std::move(animation));
    }
}

} // namespace morvik
