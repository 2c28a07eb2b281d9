#pragma once

#include "quorvane/game/hierachy/collects/StillCollectObject.h"

namespace quorvane {

/// A healing item, which has no effect yet.
class Heal : public StillCollectObject {
public:
    Heal(morvik::ITimer& timer, BaseScript& script, morvik::IBasePlane* graphicsDisplayAt,
         morvik::IBasePlane* collidersDisplayAt = nullptr);

    void startStop(bool maybeInCage) override;
};

} // namespace quorvane
