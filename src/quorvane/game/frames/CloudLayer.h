#pragma once

#include "morvik/display/animation/TweenDummy.h"
#include "platform/core/Color.h"
#include "platform/display/tree/Container.h"
#include "platform/display/tree/Image.h"

#include <memory>
#include <vector>

namespace morvik {
class ITimer;
}

namespace quorvane {

/// Clouds that drift to the left across the sky. There is a fixed number of them, used in turn.
class CloudLayer : public platform::Container {
public:
    explicit CloudLayer(morvik::ITimer& timer);

    /// `speedX` is in court units a second. Without x the cloud starts beyond the right edge; without y, at another
    /// height than the one before. Does nothing while all clouds are in the sky.
    void insertCloud(double speedX, double scale, double x, double y, platform::Color tint);

    /// One fixed step.
    void moveCloud();

    /// Glides the tint of the clouds that are in the sky.
    void shadeClouds(platform::Color tint, double duration);

private:
    struct Cloud {
        std::shared_ptr<platform::Image> image;
        std::shared_ptr<morvik::TweenDummy> tint;
        double speedX = 0; // in a step
    };

    double nextHeight(double y);

    platform::Ref<morvik::ITimer> _timer;
    std::vector<Cloud> _pendingClouds;
    std::vector<Cloud> _clouds;
    double _lastCloudInsertY = 0;
};

} // namespace quorvane
