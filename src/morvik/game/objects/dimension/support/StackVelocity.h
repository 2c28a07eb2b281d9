#pragma once

#include "morvik/game/cycle/NodeCycle.h"
#include "morvik/game/properties/VelocityProperty.h"

#include <memory>
#include <vector>

namespace morvik {

class ICoordination;

/// Sums the advances of several velocities into one move request. The velocities are its children.
class StackVelocity : public NodeCycle {
public:
    using Velocities = std::vector<std::shared_ptr<VelocityProperty>>;

    StackVelocity(ICoordination& coordination, Velocities x, Velocities y, Velocities z = {});

    const Velocities& vectorX() const { return _vectorX; }
    const Velocities& vectorY() const { return _vectorY; }
    const Velocities& vectorZ() const { return _vectorZ; }

    /// This logic frame's advance; x and y follow the coordination's mirror.
    double deltaX() const;
    double deltaY() const;
    double deltaZ() const;

    /// Call it before this node's update, which restarts the deltas. The last movement of `reference` is added.
    void moveCoordinationBy(const ICoordination* reference = nullptr, double additionalX = 0, double additionalY = 0,
                            double additionalZ = 0);
    void stopAll(bool stopX = true, bool stopY = true, bool stopZ = true);

    /// Stops the velocities, as `reset`, `dispose` and `destroy` do.
    void init() override;
    void reset(std::string_view type = {}) override;
    void dispose() override;
    bool destroy(bool validateDispose = false) override;

private:
    platform::Ref<ICoordination> _coordination;
    Velocities _vectorX;
    Velocities _vectorY;
    Velocities _vectorZ;
};

} // namespace morvik
