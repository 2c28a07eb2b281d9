#pragma once

#include "morvik/game/planes/BasePlane.h"

#include <vector>

namespace morvik {

class ICollider;

/// A plane that is updated in every logic frame, and shows collider collections only.
class BaseCollisionPlane : public BasePlane {
public:
    explicit BaseCollisionPlane(double scale = 1);

    /// Anything but a `ColliderCollection2D` is an error.
    IShapeCollection& addVisualize(IShapeCollection& collection) override;
    /// Takes the collection's colliders out of the tree.
    ShapeCollectionPtr removeVisualize(IShapeCollection& collection) override;

protected:
    /// Spends a frame of each listed collider's life cycle, and empties the list.
    void updateLifeCycles();

    /// Filled and spent within one update.
    std::vector<ICollider*> _lifeCycleList;
};

} // namespace morvik
