#pragma once

#include "morvik/game/cycle/ICycle.h"
#include "platform/core/Ref.h"

namespace morvik {

class ITimer;

/// Runs every `platform::Tween` on game time, one logic frame at each update, from its construction until it is
/// destroyed. Both of these kill all tweens. There can be only one driver at a time.
class GameTweenDriver : public virtual ICycle {
public:
    explicit GameTweenDriver(ITimer& timer);

    bool isActivated() const override { return !_isDisposed; }
    /// Refused with a warning: use `setPaused`.
    void setActivated(bool isActivated) override;
    bool isPaused() const { return _isPaused; }
    void setPaused(bool isPaused) { _isPaused = isPaused; }

    bool isInited() const override { return _isInited; }
    bool isDisposed() const override { return _isDisposed; }
    IRegistry* registry() const override { return _registry.get(); }
    void setRegistry(IRegistry* registry) override;

    /// The game seconds, and the logic frames, spent paused.
    double delayRender() const { return _delayRender; }
    void setDelayRender(double seconds) { _delayRender = seconds; }
    double delayRenderInFrames() const { return _delayRenderInFrames; }
    void setDelayRenderInFrames(double frames) { _delayRenderInFrames = frames; }

    /// The speed of all tweens.
    double timeScale() const { return _timeScale; }
    void setTimeScale(double scale);

    void init() override { _isInited = true; }
    bool update() override;
    void dispose() override { _isDisposed = true; }
    bool destroy(bool validateDispose = false) override;

private:
    platform::Ref<ITimer> _timer;
    platform::Ref<IRegistry> _registry;
    double _startTime = 0; // on the root timeline
    double _delayRender = 0;
    double _delayRenderInFrames = 0;
    double _timeScale = 1;
    bool _isInited = false;
    bool _isPaused = false;
    bool _isDisposed = false;
    bool _holdsLibrary = true;
};

} // namespace morvik
