#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Ease.h"
#include "platform/core/PropertyTrack.h"
#include "platform/core/Ref.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Tween;
class TweenRoot;
using TweenPtr = std::shared_ptr<Tween>;

/// Property names with their values.
using TweenValues = std::map<std::string, double, std::less<>>;

struct TweenOptions {
    Ease ease;
    double delay = 0;
    /// Plays after the first; -1 is for ever.
    int repeat = 0;
    /// Every second play runs backwards.
    bool yoyo = false;
    /// The duration and the delay count frames in place of seconds.
    bool usesFrames = false;
    Callback<void()> onStart;
    Callback<void()> onUpdate;
    Callback<void()> onComplete;
};

/// A tween that plays by itself on a root timeline (see `TweenLibrary`); keep the handle only to kill it or to
/// put it on a `Timeline`. When it starts it takes its properties over from every other running tween of the
/// same target; a tween left with none is killed. It ends silently when its target is gone. A property that
/// the target lacks is an error.
class Tween {
    struct Key {};

public:
    /// The start values are read when the tween starts. With no duration and no delay it completes at once.
    static TweenPtr to(Object& target, double duration, const TweenValues& values, TweenOptions options = {});

    /// The start values apply at once, also when there is a delay. One that has no end value is only set.
    static TweenPtr fromTo(Object& target, double duration, const TweenValues& from, const TweenValues& to,
                           TweenOptions options = {});

    /// Calls `function` after `delay`, never inside this call, and not at all once `owner` is gone.
    static TweenPtr delayedCall(Object& owner, double delay, Callback<void()> function);

    /// Kills the tweens of `target`, waiting ones too, and the delayed calls that it owns.
    static void killTweensOf(const Object& target);

    Tween(Key key, Object& target, double duration, TweenOptions options);

    /// Stops where it is, without completing.
    void kill();
    /// Neither completed nor killed.
    bool isAlive() const { return !_isOver && _target; }
    /// Started, and alive.
    bool isActive() const { return _hasStarted && isAlive(); }

    double totalDuration() const;
    double delay() const { return _options.delay; }
    /// On its root timeline, after the delay.
    double startTime() const { return _startTime; }

private:
    friend class Timeline;
    friend class TweenRoot;

    static TweenPtr make(Object& target, double duration, const TweenValues& to, TweenOptions options);
    static TweenPtr launch(TweenPtr tween);

    TweenRoot& root() const;
    /// Shows the tween at its root's time, which has reached the start time.
    void render();
    void notify(const Callback<void()>& callback) const;
    void yieldTo(const Tween& other);
    double progressAt(double elapsed) const;
    double finalProgress() const;

    Ref<Object> _target;
    std::vector<PropertyTrack> _tracks;
    TweenOptions _options;
    double _duration;
    double _startTime = 0;
    bool _hasStarted = false;
    bool _isOver = false;
    int _renders = 0; // under way: a track taken meanwhile is emptied, not erased
};

} // namespace platform
