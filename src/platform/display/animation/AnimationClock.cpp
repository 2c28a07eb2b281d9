/*
 * Advances a list of animations that may itself change while they run. Additions go to the back
 * and removals only empty their slot, so indexes stay valid until the outermost advance sweeps the
 * empty slots out. Owned and attached animations share the list and differ only in whether the
 * entry holds ownership.
 */
#include "platform/display/animation/AnimationClock.h"

#include "platform/core/Callback.h"
#include "platform/core/ScopedValue.h"
#include "platform/core/UncaughtErrors.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/animation/ClockTween.h"
#include "platform/display/animation/DelayedCall.h"

#include <algorithm>

namespace platform {

void AnimationClock::add(std::shared_ptr<IAnimatable> animation) {
    if (animation && !contains(animation.get())) {
        // Braces evaluate from left to right, so the raw pointer is read before `animation` is
        // moved from.
        _entries.push_back({animation.get(), std::move(animation)});
    }
}

void AnimationClock::attach(IAnimatable& animation) {
    if (!contains(&animation)) {
        _entries.push_back({&animation, nullptr});
    }
}

template <class Predicate>
void AnimationClock::removeIf(Predicate matches) {
    const ReleaseScope scope;
    for (Entry& entry : _entries) {
        if (entry.animation && matches(*entry.animation)) {
            entry = {};
        }
    }
}

void AnimationClock::remove(const IAnimatable* animation) {
    removeIf([animation](const IAnimatable& held) { return &held == animation; });
}

void AnimationClock::purge() {
    removeIf([](const IAnimatable&) { return true; });
}

bool AnimationClock::contains(const IAnimatable* animation) const {
    // Without the null check, a null pointer would match an emptied entry.
    return animation && std::any_of(_entries.begin(), _entries.end(),
                                    [animation](const Entry& entry) { return entry.animation == animation; });
}

std::shared_ptr<DelayedCall> AnimationClock::delayCall(Callback<void()> function, double delay) {
    auto call = create<DelayedCall>(std::move(function), delay);
    // The clock now shares ownership, so the caller may drop the result, or keep it to cancel the
    // call with `remove`.
    add(call);
    return call;
}

void AnimationClock::advanceTime(double seconds) {
    const ReleaseScope scope;
    // Added first, so animations that read the elapsed time see this step included.
    _elapsedTime += seconds;
    {
        // Restored at the end of the block, before the check below. A nested advance goes from 1
        // to 2 and back to 1, and leaves the sweep to the outer one.
        const ScopedValue advancing(_advances, _advances + 1);
        for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
            advanceEntry(i, seconds);
        }
    }
    if (_advances == 0) { // a sweep within an advance would move the entries under it
        std::erase_if(_entries, [](const Entry& entry) { return !entry.animation; });
    }
}

void AnimationClock::advanceEntry(std::size_t index, double seconds) {
    IAnimatable* animation = _entries[index].animation.get();
    if (!animation) {
        return;
    }
    runHandler([&] { animation->advanceTime(seconds); });
    // Looked up again by index, since the animation may have removed itself, or moved the entries
    // in memory by adding another.
    if (_entries[index].animation && animation->isFinished()) {
        _entries[index] = {};
        if (const auto* tween = dynamic_cast<const ClockTween*>(animation); tween && tween->nextTween) {
            // Lands behind the count that the running loop has fixed, so this loop does not reach
            // it.
            add(tween->nextTween);
        }
    }
}

AnimationClock& mainClock() {
    return displayEngine().clock();
}

} // namespace platform
