#pragma once

#include "morvik/game/planes/collision/check/RectCollideCheck.h"
#include "platform/core/Callback.h"

#include <utility>

namespace morvik {

/// Asks a predicate before it tests the rectangles.
class DepthCollideCheck : public RectCollideCheck {
public:
    /// In a tree's walk, both colliders have an owner.
    using DepthTest = platform::Callback<bool(const ICollider& unit1, const ICollider& unit2)>;

    explicit DepthCollideCheck(DepthTest isDepthValidFunc) : _isDepthValidFunc(std::move(isDepthValidFunc)) {}

    ICollisionRect* isCollided(const ICollider& unit1, const ICollider& unit2) override;

private:
    DepthTest _isDepthValidFunc;
};

} // namespace morvik
