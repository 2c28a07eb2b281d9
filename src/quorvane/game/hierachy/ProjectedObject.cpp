/*
 * Splits a flying object into a ground position, a body and a shadow, each with its own
 * coordination. The ground coordination belongs to the base class, and project() gives it the
 * other two as targets along with the details of the flight. Pictures and colliders hang on the
 * body, or on the shadow for its own frames.
 */
#include "quorvane/game/hierachy/ProjectedObject.h"

namespace quorvane {

// The collections take plain pointers to the coordinations, so those members must be declared, and
// so built, first.
ProjectedObject::ProjectedObject(morvik::ITimer& timer, BaseScript& script, platform::Point start,
                                 morvik::IBasePlane* graphicsDisplayAt, morvik::IBasePlane* collidersDisplayAt)
    : DirectedObject(timer, script, platform::create<morvik::ProjectCoordination>(start.x, start.y), nullptr),
      _ground(platform::shared(dynamic_cast<morvik::ProjectCoordination*>(coordination()))),
      _shadowCoordination(platform::create<morvik::BaseCoordination>(start.x, start.y)),
      _bodyCoordination(platform::create<morvik::BaseCoordination>(start.x, start.y)),
      _shadowFrames(platform::create<morvik::FrameCollection2D>(_shadowCoordination.get())),
      _bodyFrames(platform::create<morvik::FrameCollection2D>(_bodyCoordination.get())),
      _bodyColliders(platform::create<morvik::ColliderCollection2D>(_bodyCoordination.get())) {
    addFrameCollection(_shadowFrames, graphicsDisplayAt);
    addFrameCollection(_bodyFrames, graphicsDisplayAt);
    addColliderCollection(_bodyColliders, collidersDisplayAt);
}

void ProjectedObject::project(morvik::ProjectDetails details) {
    _ground->setTargets(_bodyCoordination.get(), _shadowCoordination.get()).setProjectDetails(std::move(details));
}

} // namespace quorvane
