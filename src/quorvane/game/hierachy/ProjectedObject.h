#pragma once

#include "morvik/game/objects/dimension/ProjectCoordination.h"
#include "morvik/game/objects/dimension/shapes/FrameCollection2D.h"
#include "morvik/game/objects/dimension/shapes/colliders/ColliderCollection2D.h"
#include "quorvane/game/hierachy/DirectedObject.h"

#include <memory>

namespace quorvane {

/// An object with a place on the ground and a height, drawn as a body above its shadow. Its colliders go with the
/// body. A subclass decides when in a step the body and the shadow follow, by adding their coordinations as cycles.
class ProjectedObject : public DirectedObject {
public:
    ProjectedObject(morvik::ITimer& timer, BaseScript& script, platform::Point start,
                    morvik::IBasePlane* graphicsDisplayAt, morvik::IBasePlane* collidersDisplayAt);

    /// On the ground, with the height as z.
    const morvik::Vector3D& position() const { return _ground->currentPosition(); }
    /// Where the body is drawn.
    morvik::ICoordination& bodyCoordination() const { return *_bodyCoordination; }

protected:
    /// Call it once the body's and the shadow's coordination have been added.
    void project(morvik::ProjectDetails details);

    const std::shared_ptr<morvik::ProjectCoordination> _ground;
    const std::shared_ptr<morvik::BaseCoordination> _shadowCoordination;
    const std::shared_ptr<morvik::BaseCoordination> _bodyCoordination;
    const std::shared_ptr<morvik::FrameCollection2D> _shadowFrames;
    const std::shared_ptr<morvik::FrameCollection2D> _bodyFrames;
    const std::shared_ptr<morvik::ColliderCollection2D> _bodyColliders;
};

} // namespace quorvane
