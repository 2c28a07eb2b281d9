#pragma once

#include "morvik/game/planes/collision/check/ICollideCheck.h"
#include "platform/core/Geometry.h"

namespace morvik {

/// Colliders collide when one's block of tiles holds the other's and they overlap by a thousandth or more.
class RectCollideCheck : public ICollideCheck {
public:
    ICollisionRect* isCollided(const ICollider& unit1, const ICollider& unit2) override;

protected:
    static bool hasValidCollision(const ICollider& unit1, const ICollider& unit2);
    static ICollisionRect* getIntersection(const platform::Rectangle& rect1, const platform::Rectangle& rect2);
};

} // namespace morvik
