#pragma once

#include "platform/display/tree/Image.h"
#include "quorvane/game/hierachy/DirectedObject.h"
#include "quorvane/game/hierachy/IBlocker.h"

#include <memory>

namespace morvik {
class RectCollider;
}

namespace quorvane {

enum class BossType { TYPE_GRUMO, TYPE_VEXIL, TYPE_ZARNOK, TYPE_OBLIVAR };

/// A boss, who stands in the middle of the far line.
class BaseBoss : public DirectedObject, public IBlocker {
public:
    using enum BossType;

    /// How far the far line is drawn in towards its middle; as for flying objects.
    static constexpr double originOffsetXRatio = 0.75;

    BaseBoss(morvik::ITimer& timer, BaseScript& script, BossType type, morvik::IBasePlane* graphicsDisplayAt,
             morvik::IBasePlane* collidersDisplayAt = nullptr);

    BossType type() const { return _type; }
    const morvik::RectCollider& collider() const { return *_collider; }
    /// The lane that the boss stands on, which is farther out than it is drawn.
    double actualX() const { return coordination()->x() - _offsetX; }

    int hp() const { return _hp; }
    /// The boss recoils from a loss.
    void setHp(int hp);

    virtual void playDefeatedSound();

protected:
    /// Does nothing while the boss still recoils.
    virtual void damageAnimation();
    virtual void playDamageSound();
    /// Takes effect in the next step.
    void walkToLane(double laneX);

private:
    BossType _type;
    std::shared_ptr<platform::Image> _shadow;
    std::shared_ptr<platform::Image> _img;
    std::shared_ptr<morvik::RectCollider> _collider;
    double _defaultPivotY;
    double _offsetX = 0;
    int _hp;
};

} // namespace quorvane
