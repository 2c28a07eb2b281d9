#pragma once

#include "quorvane/game/hierachy/collects/StillCollectObject.h"

namespace quorvane {

/// An orb of Oblivar's mission. Missing one counts against the player.
class Lumorb : public StillCollectObject {
public:
    Lumorb(morvik::ITimer& timer, BaseScript& script, morvik::IBasePlane* graphicsDisplayAt,
           morvik::IBasePlane* collidersDisplayAt = nullptr);

    void startStop(bool maybeInCage) override;
};

} // namespace quorvane
