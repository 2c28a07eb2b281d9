/*
 * Turns collider rectangles into blocks of tiles, files the colliders in a tree by those blocks,
 * and has the tree find the pairs. The order within an update matters: moved colliders are placed
 * first, so that the walk sees their current blocks, and life cycles are spent last, so that a
 * listed collider can still collide before its frame is counted.
 */
#include "morvik/game/planes/collision/QuadTreePlane.h"

#include "morvik/game/cycle/Lists.h"
#include "morvik/game/objects/dimension/shapes/colliders/ColliderCollection2D.h"

#include <utility>

namespace morvik {

// Each member here is built from the ones before it, and the tree must not be null. With a depth
// of 5 and nodes of 40 by 30, the world is 1000 by 750, cut into 64 by 64 tiles.
QuadTreePlane::QuadTreePlane(std::shared_ptr<ICollisionTree> root, double minNodeWidth, double minNodeHeight,
                             double scale)
    : BaseCollisionPlane(scale), _root(std::move(root)),
      _maxNodeLevel(_root->maxNodeLevel()), _world{0, 0, minNodeWidth * _maxNodeLevel * _maxNodeLevel,
                                                   minNodeHeight * _maxNodeLevel * _maxNodeLevel},
      _grid(_world.width, _world.height, _maxNodeLevel) {}

bool QuadTreePlane::update() {
    const platform::ReleaseScope scope;
    _lifeCycleList.clear(); // an update that a reaction ended by throwing leaves its list behind
    updateItems();
    updateCollision();
    updateLifeCycles();
    return true;
}

void QuadTreePlane::updateItems() {
    visitForward(collections(), [this](IShapeCollection& shown) {
        auto& collection = static_cast<ColliderCollection2D&>(shown);
        if (collection.isActivated()) {
            collection.update();
            collection.visitColliders([this](RectCollider& collider) { place(collider); });
        } else if (!collection.hasResetAllDimensions()) {
            collection.resetAllDimensions();
        }
    });
}

void QuadTreePlane::place(ICollider& item) {
    if (!item.isActivated()) {
        return;
    }
    // Comes before the test for changes, so that a collider at rest ages too.
    if (item.currentLifeCycle() > 0) {
        _lifeCycleList.push_back(&item);
    }
    if (item.hasChanged()) {
        item.setChanged(false);
        if (isDimensionChanged(item)) {
            // Leaving comes first: removal clears the collider's node, which `addItem` then sets
            // anew.
            item.removeFromNode();
            _root->addItem(item);
        }
    }
}

bool QuadTreePlane::isDimensionChanged(ICollider& item) const {
    const platform::Rectangle& rect = item.rect();
    const platform::Point topLeft{rect.x, rect.y};
    // With tiles 15.625 wide, a right edge at 15.625 becomes 15.615 and stays in column 0.
    const platform::Point bottomRight{rect.right() - *REDUCE_BOTTOM_RIGHT, rect.bottom() - *REDUCE_BOTTOM_RIGHT};
    const bool isInside = _world.contains(topLeft) && bottomRight.x < _world.width && bottomRight.y < _world.height;
    if (!isInside) {
        return item.setDimension(0, 0, 0);
    }
    return item.setDimension(_maxNodeLevel, _grid.getSegmentFromPoint(topLeft), _grid.getSegmentFromPoint(bottomRight));
}

void QuadTreePlane::updateCollision() {
    _root->checkCollision();
}

bool QuadTreePlane::destroy(bool validateDispose) {
    const platform::ReleaseScope scope;
    if (!BaseCollisionPlane::destroy(validateDispose)) {
        return false;
    }
    _root->destroy(validateDispose);
    _lifeCycleList.clear();
    return true;
}

} // namespace morvik
