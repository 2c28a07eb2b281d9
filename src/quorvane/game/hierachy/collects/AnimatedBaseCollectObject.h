#pragma once

#include "morvik/game/animation/GameFrameClip.h"
#include "quorvane/game/hierachy/collects/BaseCollectObject.h"

#include <memory>
#include <vector>

namespace quorvane {

/// A flying object whose body is a clip. It plays in real time, for as long as the object flies.
class AnimatedBaseCollectObject : public BaseCollectObject {
public:
    static constexpr double DEFAULT_FPS = 12;

    AnimatedBaseCollectObject(morvik::ITimer& timer, BaseScript& script, std::vector<platform::TexturePtr> bodyTexture,
                              double fps, platform::TexturePtr shadowTexture, morvik::IBasePlane* graphicsDisplayAt,
                              morvik::IBasePlane* collidersDisplayAt = nullptr);

    void setActivated(bool isActivated) override;
    void reset(std::string_view type = {}) override;

protected:
    void endStop(bool withAnimation, double delay = 5) override;

    const std::shared_ptr<morvik::GameFrameClip> _animation;
};

} // namespace quorvane
