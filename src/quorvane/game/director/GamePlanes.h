#pragma once

#include "morvik/display/GUIDesigner.h"

#include <memory>

namespace morvik {
class BasePlane;
class ICollider;
} // namespace morvik

namespace quorvane {

class BaseScript;

/// Builds the planes above the touch plane into the director's slots, and brings depth to them: what is drawn in
/// front of what, and what is near enough to collide.
class GamePlanes {
public:
    GamePlanes(BaseScript& script, morvik::GUIDesigner hudLayout);

    static void clearSlots();

    /// Two colliders can meet only when one belongs to a blocker, and the other is about as deep in the court.
    static bool isDepthValid(const morvik::ICollider& collider1, const morvik::ICollider& collider2);

    /// Call it in every step; it sorts only every few.
    void sortByDepth(double stepDuration);

private:
    std::shared_ptr<morvik::BasePlane> _popUpPlane; // no screen owns it
    double _sortPeriod = 0;
};

} // namespace quorvane
