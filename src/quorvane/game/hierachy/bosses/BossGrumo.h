#pragma once

#include "quorvane/game/hierachy/bosses/BaseBoss.h"

namespace quorvane {

/// Wanders along the far line, and loses a hit point to every shot of the keeper's that reaches it.
class BossGrumo : public BaseBoss {
public:
    BossGrumo(morvik::ITimer& timer, BaseScript& script, morvik::IBasePlane* graphicsDisplayAt,
              morvik::IBasePlane* collidersDisplayAt = nullptr);

    void reactToInteraction(morvik::IGameObject& source, morvik::ICollider& collider, morvik::IInteraction& interaction,
                            morvik::ICollisionRect& collideResult) override;
    bool update() override;

protected:
    static double limitXWithinCourt(double value);

private:
    void updateHP();

    double _secRenewMovement = 0;
    bool _isInverseMovement = false; // walking left
};

} // namespace quorvane
