/*
 * Restricts a plane to collider collections and counts down the life cycles of listed colliders.
 * The check on adding is what makes the cast on removal valid.
 */
#include "morvik/game/planes/collision/BaseCollisionPlane.h"

#include "morvik/game/cycle/Lists.h"
#include "morvik/game/objects/dimension/shapes/colliders/ColliderCollection2D.h"

namespace morvik {

BaseCollisionPlane::BaseCollisionPlane(double scale) : BasePlane(scale) {
    BasePlane::setForCollisionCheck(true);
}

IShapeCollection& BaseCollisionPlane::addVisualize(IShapeCollection& collection) {
    if (!dynamic_cast<ColliderCollection2D*>(&collection)) {
        throw platform::Error("A collision plane shows collider collections only.");
    }
    return BasePlane::addVisualize(collection);
}

ShapeCollectionPtr BaseCollisionPlane::removeVisualize(IShapeCollection& collection) {
    // Must come before the base call, which takes the collection off the list. A collection of
    // another plane keeps its dimensions.
    if (containsItem(collections(), collection)) {
        static_cast<ColliderCollection2D&>(collection).resetAllDimensions();
    }
    return BasePlane::removeVisualize(collection);
}

void BaseCollisionPlane::updateLifeCycles() {
    // Spending a life cycle only counts down, and runs no code of the game.
    for (ICollider* collider : _lifeCycleList) {
        collider->spendLifeCycle();
    }
    // An entry counts for one pass only; a collider must be listed again to spend another cycle.
    _lifeCycleList.clear();
}

} // namespace morvik
