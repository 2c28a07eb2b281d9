#pragma once

#include "quorvane/game/hierachy/collects/shots/Zenthra.h"

namespace quorvane {

/// A shot of Grumo's mission: either the boss's, or the keeper's, which he steers by moving.
class BossZenthra : public Zenthra {
public:
    using Zenthra::Zenthra;

    /// The type makes no difference here.
    void setType(ShotType /*type*/) override {}
    bool isHostile() const override { return _isCollideWithPlayer; }
    // Call one of these before each start.
    void setCollideWithEnemy() { takeSide(false); }
    void setCollideWithPlayer() { takeSide(true); }

    /// Starts in front of whoever shoots, whatever is given. Without a boss, this and `targetTo` dispose the shot.
    void startFrom(double fromX = platform::NOT_A_NUMBER, double fromY = platform::NOT_A_NUMBER,
                   double fromZ = platform::NOT_A_NUMBER) override;
    void targetTo(double toX, double toY, double toZ, double duration) override;
    void startStop(bool maybeInCage) override;
    bool update() override;

protected:
    platform::Ease approachEase() const override { return platform::Ease::powerIn(2); }
    void checkNeedStop() override;
    void onNotMovingY() override;

private:
    void takeSide(bool isCollideWithPlayer);
    bool hasPassedBoss() const;

    bool _isCollideWithPlayer = true;
};

} // namespace quorvane
