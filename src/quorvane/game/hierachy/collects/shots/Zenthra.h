#pragma once

#include "quorvane/game/hierachy/collects/StillCollectObject.h"
#include "quorvane/game/hierachy/collects/shots/ShotType.h"

namespace quorvane {

/// An energy-wave shot, to be dodged.
class Zenthra : public StillCollectObject {
public:
    using enum ShotType;

    Zenthra(morvik::ITimer& timer, BaseScript& script, morvik::IBasePlane* graphicsDisplayAt,
            morvik::IBasePlane* collidersDisplayAt = nullptr);

    virtual void setType(ShotType type);
    /// Whether a contact with the keeper hurts him.
    virtual bool isHostile() const { return true; }

    /// A shot with no start given often starts straight ahead of the keeper.
    void startFrom(double fromX = platform::NOT_A_NUMBER, double fromY = platform::NOT_A_NUMBER,
                   double fromZ = platform::NOT_A_NUMBER) override;
    void startStop(bool maybeInCage) override;

protected:
    std::string_view colliderName() const override { return "dmg"; }
};

} // namespace quorvane
