/*
 * Makes tweens, hands them to a root timeline and shows them at the root's time. A tween is built
 * with its tracks first, then launched; from there the root calls render, which starts it once,
 * shows its tracks, and completes it at the end. Callbacks and setters can kill the tween or start
 * others at any of these steps, so its state is checked again after them.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Callback.h"
#include "platform/core/ScopedValue.h"
#include "platform/tween/TweenLibrary.h"

#include <algorithm>

namespace platform {

TweenPtr Tween::to(Object& target, double duration, const TweenValues& values, TweenOptions options) {
    return launch(make(target, duration, values, std::move(options)));
}

TweenPtr Tween::fromTo(Object& target, double duration, const TweenValues& from, const TweenValues& to,
                       TweenOptions options) {
    // Made before any start value is set, so an unknown end property throws while the target is
    // still untouched.
    TweenPtr tween = make(target, duration, to, std::move(options));
    for (const auto& [name, value] : from) {
        const Property property = target.requireProperty(name);
        property.set(value);
        for (PropertyTrack& track : tween->_tracks) {
            if (track.property == property) {
                track.from = value;
            }
        }
    }
    return launch(std::move(tween));
}

TweenPtr Tween::delayedCall(Object& owner, double delay, Callback<void()> function) {
    TweenPtr call = make(owner, 0, {}, {.delay = delay, .onComplete = std::move(function)});
    // Added to the root directly, because launch would run a call without delay right here.
    call->root().add(call);
    return call;
}

void Tween::killTweensOf(const Object& target) {
    TweenLibrary::instance().secondsRoot().killTweensOf(target);
    TweenLibrary::instance().framesRoot().killTweensOf(target);
}

// A negative duration counts as 0, and so does one that is not a number.
Tween::Tween(Key /*key*/, Object& target, double duration, TweenOptions options)
    : _target(&target), _options(std::move(options)), _duration(duration > 0 ? duration : 0) {
    _options.delay = givenOr(_options.delay, 0);
    _startTime = root().time() + _options.delay;
}

TweenPtr Tween::make(Object& target, double duration, const TweenValues& to, TweenOptions options) {
    auto tween = std::make_shared<Tween>(Key(), target, duration, std::move(options));
    tween->_tracks.reserve(to.size());
    for (const auto& [name, value] : to) {
        tween->_tracks.push_back({target.requireProperty(name), NOT_A_NUMBER, value});
    }
    return tween;
}

TweenPtr Tween::launch(TweenPtr tween) {
    if (tween->_duration == 0 && tween->delay() == 0) {
        const ReleaseScope scope;
        tween->render();
    } else {
        tween->root().add(tween);
    }
    return tween;
}

TweenRoot& Tween::root() const {
    TweenLibrary& library = TweenLibrary::instance();
    return _options.usesFrames ? library.framesRoot() : library.secondsRoot();
}

// Only sets a flag, so it can be called while the root walks its list; the root drops the tween
// later.
void Tween::kill() {
    _isOver = true;
}

// A duration of 2 with 2 repeats gives 6. Without a duration even endless repeats take no time.
double Tween::totalDuration() const {
    return _options.repeat < 0 && _duration > 0 ? INFINITE : _duration * (std::max(_options.repeat, 0) + 1.0);
}

void Tween::render() {
    const double elapsed = root().time() - _startTime;
    if (!_hasStarted) {
        // Set before the callbacks, so that a rendering within them does not start the tween
        // again.
        _hasStarted = true;
        root().overwriteFor(*this);
        notify(_options.onStart);
    }
    // With a duration of 0 this holds as soon as the start time is reached, which keeps progressAt
    // from dividing by zero.
    const bool isAtEnd = elapsed + TIME_TOLERANCE >= totalDuration();
    const double ratio = _options.ease(isAtEnd ? finalProgress() : progressAt(elapsed));
    {
        // By index: a setter may start another tween, which takes tracks away from this one. They are emptied
        // meanwhile, and swept out once the outermost rendering of this tween has shown the rest.
        const ScopedValue rendering(_renders, _renders + 1);
        for (std::size_t i = 0; i < _tracks.size() && isAlive(); ++i) {
            if (_tracks[i].property) {
                _tracks[i].show(ratio);
            }
        }
    }
    if (_renders == 0) {
        std::erase_if(_tracks, [](const PropertyTrack& track) { return !track.property; });
    }
    notify(_options.onUpdate);

    if (isAtEnd && isAlive()) {
        // Set first, so a rendering inside onComplete cannot complete the tween twice. The
        // callback is then called directly, since notify skips a tween that is over.
        _isOver = true;
        if (_options.onComplete) {
            _options.onComplete();
        }
    }
}

void Tween::notify(const Callback<void()>& callback) const {
    if (callback && isAlive()) {
        callback();
    }
}

void Tween::yieldTo(const Tween& other) {
    const auto isTaken = [&other](const PropertyTrack& own) {
        return own.property &&
               std::any_of(other._tracks.begin(), other._tracks.end(),
                           [&own](const PropertyTrack& track) { return track.property == own.property; });
    };
    bool hasYielded = false;
    for (PropertyTrack& track : _tracks) {
        if (isTaken(track)) {
            track.property = {};
            hasYielded = true;
        }
    }
    if (_renders == 0) {
        std::erase_if(_tracks, [](const PropertyTrack& track) { return !track.property; });
    }
    // A delayed call has no tracks at all; asking for a loss first keeps it from being killed
    // here.
    if (hasYielded && std::none_of(_tracks.begin(), _tracks.end(), [](const auto& track) { return track.property; })) {
        kill();
    }
}

// With a duration of 2, an elapsed 2.5 is 1.25 plays: progress 0.25, or 0.75 with yoyo, as the
// second play runs backwards.
double Tween::progressAt(double elapsed) const {
    const double plays = std::max(elapsed, 0.0) / _duration;
    const double finishedPlays = std::floor(plays);
    const bool isBackwards = _options.yoyo && std::fmod(finishedPlays, 2) == 1;
    return isBackwards ? 1 - (plays - finishedPlays) : plays - finishedPlays;
}

// With yoyo, one repeat makes two plays, and the second ends back at the start.
double Tween::finalProgress() const {
    return _options.yoyo && _options.repeat % 2 == 1 ? 0 : 1;
}

} // namespace platform
