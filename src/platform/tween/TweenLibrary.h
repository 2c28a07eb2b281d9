#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/tween/TweenRoot.h"

namespace platform {

/// The two root timelines that every `Tween` plays on. The runtime ticks them in real time, until
/// somebody takes them over to render them by a clock of their own.
class TweenLibrary : public EventDispatcher {
public:
    /// Dispatched after each rendering of the roots.
    static constexpr std::string_view TICK = "tick";

    static TweenLibrary& instance();

    TweenRoot& secondsRoot() { return _secondsRoot; }
    TweenRoot& framesRoot() { return _framesRoot; }

    /// Counts the renderings since the roots were last reset, from -1.
    int rootFrame() const { return _rootFrame; }
    void setRootFrame(int frame) { _rootFrame = frame; }

    /// Resets the roots, which kills every tween, and takes them off the ticker.
    void takeOver();
    /// Resets the roots and puts them back on the ticker.
    void handBack();

    /// The runtime's ticker.
    void tick(double seconds);

private:
    void reset();

    TweenRoot _secondsRoot;
    TweenRoot _framesRoot;
    int _rootFrame = -1;
    bool _isTakenOver = false;
};

} // namespace platform
