#pragma once

#include "quorvane/game/hierachy/collects/StillCollectObject.h"

namespace quorvane {

/// An energy sphere of Zarnok's mission. Missing one costs nothing.
class Sollum : public StillCollectObject {
public:
    Sollum(morvik::ITimer& timer, BaseScript& script, morvik::IBasePlane* graphicsDisplayAt,
           morvik::IBasePlane* collidersDisplayAt = nullptr);

    void startStop(bool maybeInCage) override;
};

} // namespace quorvane
