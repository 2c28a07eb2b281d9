#pragma once

#include "quorvane/game/hierachy/IBlocker.h"
#include "quorvane/game/hierachy/ProjectedObject.h"
#include "quorvane/game/hierachy/keeper/KeeperArrows.h"
#include "quorvane/game/hierachy/keeper/KeeperMotion.h"

#include <memory>

namespace morvik {
class TouchRecorder;
}

namespace quorvane {

class FrameKeeper;

/// The player's goalkeeper, who stays on one line in front of the net. In his first two forms he dashes on a tap and
/// jumps like a slingshot on a drag; in the third he goes wherever the player taps. A shot costs him a form, and in
/// the first form a hit point.
///
/// By name: keeperRotation, keeperPivotY.
class Keeper : public ProjectedObject, public IBlocker {
public:
    static constexpr int NEXT_PACE = -1;

    Keeper(morvik::ITimer& timer, BaseScript& script, morvik::TouchRecorder& recorder, double x, double y,
           morvik::IBasePlane* graphicsDisplayAt, morvik::IBasePlane* arrowDisplayAt,
           morvik::IBasePlane* collidersDisplayAt = nullptr);

    int hp() const { return _hp; }
    bool isPace0() const { return _pace == 0; }
    bool isPace1() const { return _pace == 1; }
    bool isPace2() const { return _pace == 2; }
    bool isLeftDash() const { return _motion.isLeftDash(); }
    bool isRightDash() const { return _motion.isRightDash(); }
    bool isJumping() const { return _motion.isJumping(); }
    /// Whether an aim was shown in this step.
    bool isJumpDragging() const { return _isJumpDragging; }
    /// The fall in a step, in the first form.
    static constexpr double gravity() { return 50; }
    /// The drag, in stage points, that gives a jump its full strength.
    double fullDrag() const { return _dots; }

    double keeperRotation() const { return _bodyCoordination->rotation(); }
    void setKeeperRotation(double angle) { _bodyCoordination->rotateTo(angle); }
    /// Raising it lifts the picture, but not the hit boxes.
    double keeperPivotY() const { return _bodyFrames->pivotY(); }
    void setKeeperPivotY(double pivot) { _bodyFrames->setPivotY(pivot); }

    /// Gains a form, or takes the one given, from 0 to 2.
    void nextPace(int index = NEXT_PACE);
    /// Takes a hit. Hits within a tenth of a second count as one.
    void prevPace(bool withSound = true);
    /// Loses every form and hit point at once. The game ends a moment later.
    void die();
    void backToCenter();

    void showArrow(double radians, double strength, bool isCross = false) {
        _arrows.showAim(radians, strength, isCross);
    }
    void hideArrow() { _arrows.hideAim(); }
    void showDashArrow(bool isLeft) { _arrows.showDash(isLeft); }
    void hideDashArrow() { _arrows.hideDash(); }

    void reset(std::string_view type = {}) override;
    bool update() override;
    bool destroy(bool validateDispose = false) override;
    platform::Property property(std::string_view name) override;

private:
    void pulseAura();
    void readSlingshotTouch();
    void readTapToGoTouch();
    void dash();
    void updateInput(bool isCompleted, double radians, double distance, double diffX, double diffY,
                     bool isCross = false);
    KeeperMotion::Launch planLaunch(bool isLeft, double diffX, double diffY) const;
    bool isOnGround() const;
    double currentGravity() const;
    void keepWithinGoal();

    void showPaceAfter(double delay);
    void reduceHP();
    void damageAnimation();

    platform::Ref<morvik::TouchRecorder> _recorder;
    std::shared_ptr<FrameKeeper> _frame;
    KeeperArrows _arrows;
    KeeperMotion _motion;
    double _dots;
    int _pace = 0;
    int _hp = 3;
    double _damageBuffer = 0; // seconds of immunity left
    double _curFlashingDuration = 0;
    bool _isJumpDragging = false;
};

} // namespace quorvane
