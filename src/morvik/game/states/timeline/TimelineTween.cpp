/*
 * Writes the property values that belong to a given time: `renderAt` clamps the time, `progressAt`
 * turns it into a fraction of one play, and `show` applies the ease and updates the tracks.
 * `_shownTime` holds the last time shown, so an unchanged time raises no callbacks again.
 */
#include "morvik/game/states/timeline/TimelineTween.h"

#include "platform/core/Callback.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace morvik {

TimelineTween::TimelineTween(platform::Object& target, double duration, platform::TweenValues values,
                             platform::TweenOptions options)
    : _target(&target), _duration(duration > 0 ? duration : 0), _values(std::move(values)),
      _options(std::move(options)) {
    for (const auto& [name, value] : _values) {
        _tracks.push_back({target.requireProperty(name), platform::NOT_A_NUMBER, value});
    }
}

double TimelineTween::totalDuration() const {
    // Half a second with a repeat of 2 lasts 1.5. A zero-length tween stays at 0 even when it
    // repeats endlessly.
    return _options.repeat < 0 && _duration > 0 ? platform::INFINITE : _duration * (std::max(_options.repeat, 0) + 1.0);
}

void TimelineTween::renderAt(double time, bool suppressEvents) {
    if (time < -platform::TIME_TOLERANCE) {
        // Going back before the start shows the start values once; a tween that was not reached
        // writes nothing.
        if (std::exchange(_shownTime, std::nullopt)) {
            show(0);
        }
        return;
    }
    const bool isAtEnd = time + platform::TIME_TOLERANCE >= totalDuration();
    time = isAtEnd ? totalDuration() : std::max(time, 0.0);
    const std::optional<double> shownBefore = std::exchange(_shownTime, time);
    if (shownBefore == time) {
        return;
    }

    const auto notify = [&](const platform::Callback<void()>& callback) {
        if (callback && _target && !suppressEvents) {
            callback();
        }
    };
    if (!shownBefore) {
        notify(_options.onStart);
    }
    show(progressAt(time));
    notify(_options.onUpdate);
    if (isAtEnd) {
        notify(_options.onComplete);
    }
}

double TimelineTween::progressAt(double time) const {
    const bool isAtEnd = time == totalDuration();
    // The end is a case of its own, since `floor` would open one play too many and a zero duration
    // would be divided by. With a duration of 2, one repeat and `yoyo`, time 2.5 gives 1 - 0.25 =
    // 0.75, and the end gives 0.
    const double play = isAtEnd ? std::max(_options.repeat, 0) : std::floor(time / _duration);
    const double progress = isAtEnd ? 1 : time / _duration - play;
    return _options.yoyo && std::fmod(play, 2) == 1 ? 1 - progress : progress;
}

void TimelineTween::show(double progress) {
    // The tracks are fixed when the tween is made.
    for (platform::PropertyTrack& track : _tracks) {
        if (_target) {
            track.show(_options.ease(progress));
        }
    }
}

} // namespace morvik
