#pragma once

#include "platform/tween/Tween.h"

#include <vector>

namespace platform {

/// A root timeline: it holds tweens and renders them in the order of their start times.
class TweenRoot {
public:
    /// The time last rendered, at which a new tween begins its delay.
    double time() const { return _time; }

    /// Brings every tween to `time`. One that throws does not hold up the others.
    void render(double time);

    /// Whoever renders the root multiplies its time by this.
    double timeScale() const { return _timeScale; }
    void setTimeScale(double scale) { _timeScale = scale; }

    /// One that has ended stays among them until the next rendering.
    const std::vector<TweenPtr>& tweens() const { return _tweens; }

    /// Kills every tween, and starts again at time 0 and normal speed.
    void reset();

private:
    friend class Tween;

    void add(TweenPtr tween);
    void killTweensOf(const Object& target);
    /// Takes the properties of a tween that starts away from those that run.
    void overwriteFor(const Tween& starting);
    void sortByStartTime();

    std::vector<TweenPtr> _tweens;
    double _time = 0;
    double _timeScale = 1;
    int _renders = 0; // under way, one within another when a callback renders the root
};

} // namespace platform
