/*
 * Decides whether two colliders touch, with the cheap comparison of their blocks before the
 * overlap on each axis. A hit is written into one shared result and not into a new object, so a
 * receiver that needs the values later must copy them.
 */
#include "morvik/game/planes/collision/check/RectCollideCheck.h"

#include "morvik/game/objects/dimension/shapes/colliders/ICollider.h"
#include "morvik/game/planes/collision/rect/CollisionRect.h"
#include "platform/core/Global.h"

#include <algorithm>
#include <cmath>

namespace morvik {

namespace {

platform::Global<CollisionRect> latestHit{CollisionRect()};

/// What two intervals share, its length cut to thousandths. They overlap when that length is above 0.
struct Overlap {
    // `start` and `length` read the members declared before them, so the declaration order
    // matters. For 0..10 against 8..20, only the end is covered, the start is 8 and the length 2;
    // against 9.9995..20 the length is cut to 0.
    Overlap(double start1, double end1, double start2, double end2)
        : coversStart(start1 >= start2), coversEnd(end1 <= end2), start(coversStart ? start1 : start2),
          length(std::trunc(((coversEnd ? end1 : end2) - start) * 1000) * 0.001) {}

    // Whether the second interval covers these ends of the first.
    bool coversStart;
    bool coversEnd;
    double start;
    double length;
};

bool isNumeric(const platform::Rectangle& rect) {
    return platform::isGiven(rect.right()) && platform::isGiven(rect.bottom());
}

} // namespace

ICollisionRect* RectCollideCheck::isCollided(const ICollider& unit1, const ICollider& unit2) {
    return hasValidCollision(unit1, unit2) ? getIntersection(unit1.rect(), unit2.rect()) : nullptr;
}

// Each level takes two bits of a segment. For level 3, segment 45 and level 2, segment 11, the
// shared level is 2, and 45 >> 2 is 11, so the blocks match. Level 0 matches everything.
bool RectCollideCheck::hasValidCollision(const ICollider& unit1, const ICollider& unit2) {
    const int sharedLevel = std::min(unit1.level(), unit2.level());
    const auto blockOf = [sharedLevel](const ICollider& unit) {
        return unit.segment() >> 2 * (unit.level() - sharedLevel);
    };
    return sharedLevel <= 0 || blockOf(unit1) == blockOf(unit2);
}

ICollisionRect* RectCollideCheck::getIntersection(const platform::Rectangle& rect1, const platform::Rectangle& rect2) {
    const Overlap across(rect1.left(), rect1.right(), rect2.left(), rect2.right());
    const Overlap down(rect1.top(), rect1.bottom(), rect2.top(), rect2.bottom());
    // Comparisons with NaN are false. A NaN edge of `rect2` therefore ends up in the length and
    // fails the test for > 0, while one of `rect1` would give way to the edge of `rect2`
    // unnoticed. That is why only `rect1` is asked.
    if (!(across.length > 0 && down.length > 0 && isNumeric(rect1))) {
        return nullptr;
    }
    latestHit->setTo(across.start, down.start, across.length, down.length);
    latestHit->setCollideLocation(across.coversStart, across.coversEnd, down.coversStart, down.coversEnd);
    return &*latestHit;
}

} // namespace morvik
