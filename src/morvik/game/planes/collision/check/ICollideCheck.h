#pragma once

namespace morvik {

class ICollider;
class ICollisionRect;

class ICollideCheck {
public:
    virtual ~ICollideCheck() = default;

    /// The overlap as `unit1` sees it, valid until the next hit of any check; none when they do not collide.
    virtual ICollisionRect* isCollided(const ICollider& unit1, const ICollider& unit2) = 0;
};

} // namespace morvik
