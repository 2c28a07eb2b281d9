#include "platform/tween/TweenRoot.h"

#include "platform/core/LiveList.h"
#include "platform/core/ScopedValue.h"
#include "platform/core/UncaughtErrors.h"

#include <algorithm>

namespace platform {

void TweenRoot::render(double time) {
    const ReleaseScope scope;
    _time = time;
    if (_renders == 0) { // a rendering within a rendering would move the tweens under the outer one
        std::erase_if(_tweens, [](const TweenPtr& tween) { return !tween->isAlive(); });
        sortByStartTime();
    }
    const ScopedValue rendering(_renders, _renders + 1);
    // Callbacks add tweens, which wait for the next rendering, and may even reset the root.
    walk(_tweens, [this](const TweenPtr& tween) {
        if (tween->isAlive() && tween->startTime() <= _time + TIME_TOLERANCE) {
            runHandler([&tween] { tween->render(); });
        }
    });
}

void TweenRoot::reset() {
    const ReleaseScope scope;
    for (const TweenPtr& tween : _tweens) {
        tween->kill();
    }
    _tweens.clear();
    _time = 0;
    _timeScale = 1;
}

void TweenRoot::add(TweenPtr tween) {
    _tweens.push_back(std::move(tween));
}

void TweenRoot::killTweensOf(const Object& target) {
    for (const TweenPtr& tween : _tweens) {
        if (tween->_target == &target) {
            tween->kill();
        }
    }
}

void TweenRoot::overwriteFor(const Tween& starting) {
    for (const TweenPtr& tween : _tweens) {
        if (tween.get() != &starting && tween->isActive() && tween->_target == starting._target.get()) {
            tween->yieldTo(starting);
        }
    }
}

void TweenRoot::sortByStartTime() {
    // By insertion: it is stable, allocates nothing, and all but the newest tweens are in order already.
    for (std::size_t sorted = 1; sorted < _tweens.size(); ++sorted) {
        for (std::size_t i = sorted; i > 0 && _tweens[i]->startTime() + TIME_TOLERANCE < _tweens[i - 1]->startTime();
             --i) {
            _tweens[i].swap(_tweens[i - 1]);
        }
    }
}

} // namespace platform
