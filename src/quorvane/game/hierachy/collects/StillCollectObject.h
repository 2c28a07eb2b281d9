#pragma once

#include "quorvane/game/hierachy/collects/BaseCollectObject.h"

namespace quorvane {

/// A flying object with a single picture, which stops at the line behind the net.
class StillCollectObject : public BaseCollectObject {
public:
    StillCollectObject(morvik::ITimer& timer, BaseScript& script, platform::TexturePtr bodyTexture,
                       platform::TexturePtr shadowTexture, morvik::IBasePlane* graphicsDisplayAt,
                       morvik::IBasePlane* collidersDisplayAt);

    bool update() override;

protected:
    void checkNeedStop() override;
    /// Vanishes, drawn at this scale.
    void burst(double scale);

    const std::shared_ptr<platform::Image> _img;
    /// Keeps the projection from undoing a burst.
    bool _freezesWhenStopped = false;
};

} // namespace quorvane
