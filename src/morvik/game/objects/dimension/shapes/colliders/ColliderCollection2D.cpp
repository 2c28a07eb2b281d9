/*
 * Keeps a set of colliders in step with a coordination and hands them the transform that takes
 * them onto the plane. Children enter through `addChildAt`, which accepts nothing but
 * `RectCollider`; the unchecked casts elsewhere depend on that. An update that moves the
 * collection ends in `refreshRect`, where the colliders compute their rectangles anew.
 */
#include "morvik/game/objects/dimension/shapes/colliders/ColliderCollection2D.h"

#include "morvik/game/objects/dimension/ICoordination.h"

#include <utility>

namespace morvik {

void ColliderCollection2D::setActivated(bool isActivated) {
    if (isActivated == this->isActivated()) {
        return;
    }
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): unlike frames, colliders are not hidden when switched off
    LeafCycle::setActivated(isActivated);
    // The colliders keep their place in the tree; while inactive they report `ALL_TEAMS` as their
    // team code.
    visitColliders([isActivated](RectCollider& collider) { collider.setActivated(isActivated); });
}

void ColliderCollection2D::addChildAt(platform::DisplayObjectPtr child, int index) {
    auto* collider = dynamic_cast<RectCollider*>(child.get());
    if (!collider) {
        throw platform::Error("Can only handle collider.");
    }
    collider->resetDimension();
    FrameCollection2D::addChildAt(child, index);
    // The link is set only once the collider really is a child here, as `collection()` prefers it
    // to the parent.
    if (collider->parent() == this) {
        collider->_collection = this;
    }
}

platform::DisplayObjectPtr ColliderCollection2D::removeChildAt(int index, bool dispose) {
    auto& collider = static_cast<RectCollider&>(*childAt(index));
    collider.resetDimension(); // the tree must not keep a collider that the plane can no longer reach
    collider._collection = nullptr;
    return FrameCollection2D::removeChildAt(index, dispose);
}

void ColliderCollection2D::resetAllDimensions() {
    // Makes sure that even a once-only collection runs its next update, which ends
    // `hasResetAllDimensions`.
    setChanged(true);
    for (const platform::DisplayObjectPtr& child : children()) {
        static_cast<RectCollider&>(*child).resetDimension();
    }
    _hasResetAllDimensions = true;
}

bool ColliderCollection2D::update() {
    if (!FrameCollection2D::update()) {
        return false;
    }
    _hasResetAllDimensions = false;
    return true;
}

bool ColliderCollection2D::needAlignSnap() const {
    return snapTo() && (snapTo()->hasChanged() || hasChanged());
}

void ColliderCollection2D::alignWithSnap() {
    if (snapTo()->hasMovement()) {
        FrameCollection2D::alignWithSnap();
    }
}

void ColliderCollection2D::refreshRect() {
    const platform::Matrix toPlane = transform();
    visitColliders([&toPlane](RectCollider& collider) { collider.refreshRect(toPlane); });
}

} // namespace morvik
