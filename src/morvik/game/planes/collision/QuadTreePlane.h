#pragma once

#include "morvik/game/planes/collision/BaseCollisionPlane.h"
#include "morvik/game/planes/collision/tree/ICollisionTree.h"
#include "morvik/game/planes/collision/tree/LeastSegmentHashT.h"
#include "platform/core/Global.h"

#include <memory>

namespace morvik {

/// The collision plane. An update places the colliders in the tree, lets the pairs that collide react, and spends
/// the life cycles. A collider that reaches outside the world stays in the root, where it meets all others.
class QuadTreePlane : public BaseCollisionPlane {
public:
    /// Keeps an edge that lies on a tile line out of the next tile.
    static inline platform::Global<double> REDUCE_BOTTOM_RIGHT{0.01};

    /// The world starts at (0, 0), and measures the node size times the square of the tree's depth.
    QuadTreePlane(std::shared_ptr<ICollisionTree> root, double minNodeWidth, double minNodeHeight, double scale = 1);

    bool update() override;
    bool destroy(bool validateDispose = false) override;

protected:
    virtual void updateItems();
    /// Finds the collider's block of tiles; true when it is another than before.
    virtual bool isDimensionChanged(ICollider& item) const;
    virtual void updateCollision();

private:
    void place(ICollider& item);

    std::shared_ptr<ICollisionTree> _root;
    int _maxNodeLevel;
    platform::Rectangle _world;
    LeastSegmentHashT _grid;
};

} // namespace morvik
