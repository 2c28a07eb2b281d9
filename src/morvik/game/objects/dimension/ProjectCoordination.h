#pragma once

#include "morvik/game/objects/dimension/BaseCoordination.h"
#include "platform/core/Callback.h"

namespace morvik {

/// The perspective of a `ProjectCoordination`.
struct ProjectDetails {
    /// The scale at the far line.
    double minScale = platform::NOT_A_NUMBER;
    /// The x that far objects are drawn towards.
    double originX = platform::NOT_A_NUMBER;
    /// The far line.
    double originY = platform::NOT_A_NUMBER;
    /// How strongly far objects are drawn towards `originX`.
    double originOffsetXRatio = platform::NOT_A_NUMBER;
    /// The near line, from which on the scale is 1.
    double maxY = platform::NOT_A_NUMBER;
    /// The lowest lift of the body.
    double minZ = platform::NOT_A_NUMBER;
    /// The height that fades the shadow and doubles its size.
    double maxZ = platform::NOT_A_NUMBER;
    /// The growth of a body whose scale exceeds 1.
    double enlargeStrength = 5;
    /// While this gives true, the lift is lowered by up to `suppressZ`.
    platform::Callback<bool()> isSuppressedFunc;
    double suppressZ = 0;
    double suppressStrength = 5;
};

/// The 2.5D projection: a point on the ground and a height, shown as a lifted, scaled body and a shadow.
class ProjectCoordination : public BaseCoordination {
public:
    using BaseCoordination::BaseCoordination;

    double shadowAlpha() const { return _shadowAlpha; }

    /// Makes those given follow this coordination. They move by their own updates, so some node has to hold them.
    ProjectCoordination& setTargets(ICoordination* body, ICoordination* shadow);
    ProjectCoordination& setProjectDetails(ProjectDetails details);

    /// The targets follow again, unless they are reset after this.
    void reset(std::string_view type = {}) override;
    bool update() override;

protected:
    virtual void updateScale();

private:
    double liftAt(double scale) const;
    void scaleBody(ICoordination& body, double scale) const;

    platform::Ref<ICoordination> _bodyCoordination;
    platform::Ref<ICoordination> _shadowCoordination;
    ProjectDetails _details;
    double _shadowAlpha = 1;
};

} // namespace morvik
