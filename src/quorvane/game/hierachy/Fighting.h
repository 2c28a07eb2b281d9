#pragma once

#include "morvik/sound/SoundTrack.h"
#include "quorvane/game/hierachy/DirectedObject.h"

#include <algorithm>
#include <memory>

namespace morvik {
class CounterProperty;
class GameFrameClip;
class TouchRecorder;
} // namespace morvik

namespace quorvane {

class FrameFighting;

/// The energy-wave duel against Vexil. The player charges by tapping left and right in turn, and then pushes by
/// tapping the side that is lit, while the boss pushes back every five seconds.
///
/// By name: numBase, tempNumTap.
class Fighting : public DirectedObject {
public:
    /// The size of the boss's push-back.
    static constexpr double NUM_PULSE = 35;

    Fighting(morvik::ITimer& timer, BaseScript& script, morvik::TouchRecorder& recorder,
             morvik::IBasePlane* topDisplayAt, morvik::IBasePlane* graphicsDisplayAt,
             morvik::IBasePlane* collidersDisplayAt = nullptr);

    /// What the boss has pushed back so far, as a negative number.
    double numBase() const { return _numBase; }
    void setNumBase(double numBase) { _numBase = numBase; }
    double numTap() const { return _numBase + std::min(_numLeft, _numRight); }
    /// How far the present phase has come: it is won at 1.
    double numTapRatio() const;
    /// Whether the charge is complete and the push has begun.
    bool isStart() const { return _isStart; }
    bool isLeftLit() const { return _activeTapLeft; }
    bool isDecided() const;

    /// The keeper's share during the end animation.
    double tempNumTap() const { return _tempNumTap; }
    void setTempNumTap(double playerRatio);

    void startFighting();
    void setFighting(double playerRatio);
    void setWin(bool isPlayer);

    void setActivated(bool isActivated) override;
    void reset(std::string_view type = {}) override;
    bool update() override;
    void dispose() override;
    platform::Property property(std::string_view name) override;

private:
    double step() const { return _isStart ? 2 : 1; }
    /// Whether the tap counted.
    bool countTap(bool isLeft);
    void decayWhenIdle();
    void judge();
    void startPulse();
    void lightRandomSide();
    void completeWin(bool isPlayer);
    void stopRumble();

    std::shared_ptr<morvik::GameFrameClip> _aniFighting;
    std::shared_ptr<morvik::GameFrameClip> _aniTapping;
    std::shared_ptr<FrameFighting> _frame;
    std::shared_ptr<morvik::CounterProperty> _pulseCounter;
    platform::Ref<morvik::TouchRecorder> _recorder;
    morvik::SoundChannelPtr _currentChannel;
    double _numBase = 0;
    double _numLeft = 0;
    double _numRight = 0;
    double _reductionTimeElapse = 0;
    double _tempNumTap = 0;
    bool _isStart = false;
    bool _activeTapLeft = false;
};

} // namespace quorvane
