/*
 * Lets an optional predicate veto a pair before the block and rectangle tests; an empty predicate
 * vetoes nothing.
 */
#include "morvik/game/planes/collision/check/DepthCollideCheck.h"

namespace morvik {

ICollisionRect* DepthCollideCheck::isCollided(const ICollider& unit1, const ICollider& unit2) {
    if (_isDepthValidFunc && !_isDepthValidFunc(unit1, unit2)) {
        return nullptr;
    }
    return RectCollideCheck::isCollided(unit1, unit2);
}

} // namespace morvik
