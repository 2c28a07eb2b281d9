#pragma once

#include "quorvane/game/hierachy/collects/AnimatedBaseCollectObject.h"

namespace quorvane {

/// A ball to save. A saved one bounces away and fades; a goal lies in the net until the director clears it.
class Football : public AnimatedBaseCollectObject {
public:
    Football(morvik::ITimer& timer, BaseScript& script, morvik::IBasePlane* graphicsDisplayAt,
             morvik::IBasePlane* collidersDisplayAt = nullptr);

    /// Fades even a goal.
    void fadeOut();

    void startStop(bool maybeInCage) override;
    void reset(std::string_view type = {}) override;
    bool update() override;

protected:
    void checkNeedStop() override;
    void startFadeOut() override;

private:
    void rebound(bool isAtStopLine);
    bool isInCage() const;

    bool _isStopFadeOut = false;
    double _lastZ = 0;
};

} // namespace quorvane
