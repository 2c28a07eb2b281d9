/*
 * Moves a fixed stock of fifteen clouds between a waiting pool and the sky. insertCloud takes one
 * from the pool, and moveCloud drifts those in the sky and returns the ones that have left it.
 * Each cloud is in just one of the two lists, and no images are made after the constructor.
 */
#include "quorvane/game/frames/CloudLayer.h"

#include "morvik/display/GfxUtils.h"
#include "morvik/game/cycle/Lists.h"
#include "morvik/game/timers/ITimer.h"
#include "morvik/util/Shuffle.h"
#include "quorvane/FrameResource.h"
#include "quorvane/data/Positions.h"
#include "quorvane/game/BaseScript.h"

#include <cmath>

namespace quorvane {

namespace {

constexpr int CLOUDS_PER_PICTURE = 5;
constexpr double CLOUD_MIN_SPACING = 200;

} // namespace

CloudLayer::CloudLayer(morvik::ITimer& timer) : _timer(&timer) {
    const FrameResource& art = FrameResource::instance();
    for (const platform::TexturePtr& texture :
         {art.bgobjects_texture_cloud_cloudA, art.bgobjects_texture_cloud_cloudB, art.bgobjects_texture_cloud_cloudC}) {
        for (int i = 0; i < CLOUDS_PER_PICTURE; ++i) {
            auto image = platform::create<platform::Image>(texture);
            _pendingClouds.push_back({image, platform::create<morvik::TweenDummy>(*image)});
        }
    }
    morvik::Shuffle::toArray(morvik::Shuffle::MODERN_APPROACH, _pendingClouds);
    _clouds.reserve(_pendingClouds.size());
}

void CloudLayer::insertCloud(double speedX, double scale, double x, double y, platform::Color tint) {
    if (_pendingClouds.empty()) {
        return;
    }
    Cloud& cloud = _clouds.emplace_back(std::move(_pendingClouds.back()));
    _pendingClouds.pop_back();

    // Turns units a second into units a step: 120 at 60 steps a second becomes 2.
    cloud.speedX = speedX / _timer->framePerSecond();
    cloud.image->setPosition(platform::givenOr(x, Positions::SPRITE_WIDTH), nextHeight(y));
    cloud.image->setScale(scale);
    // A shading from the cloud's last flight may still be running and would overwrite the new
    // tint.
    platform::Tween::killTweensOf(*cloud.tint);
    cloud.tint->setColor(tint);
    addChild(cloud.image);
}

double CloudLayer::nextHeight(double y) {
    const double extraSky = positions().OFFSETY;
    const double advance = _lastCloudInsertY + CLOUD_MIN_SPACING + extraSky * platform::randomNumber();
    // A given y is remembered too, so the next automatic height counts on from it, and it is
    // wrapped like any other when it lies too low.
    _lastCloudInsertY = platform::givenOr(y, _lastCloudInsertY + advance);
    if (_lastCloudInsertY > BaseScript::COURT_SPACE_H + extraSky) {
        _lastCloudInsertY = std::fmod(_lastCloudInsertY, -BaseScript::CLOUD_OFFSETY) + BaseScript::CLOUD_OFFSETY;
    }
    return _lastCloudInsertY;
}

void CloudLayer::moveCloud() {
    // Runs backwards because swapRemove fills the gap with the last cloud. That one has already
    // moved in this step, so none is skipped or moved twice.
    for (auto i = std::ssize(_clouds) - 1; i >= 0; --i) {
        const auto cloud = _clouds.begin() + i;
        platform::Image& image = *cloud->image;
        image.setX(image.x() - cloud->speedX);
        if (image.x() < -BaseScript::CLOUD_WIDTH) {
            // `image` refers to the picture itself, which the pool now keeps alive, so it can
            // still be used below.
            _pendingClouds.push_back(morvik::swapRemove(_clouds, cloud));
            image.removeFromParent();
        }
    }
}

void CloudLayer::shadeClouds(platform::Color tint, double duration) {
    // Tinting writes only to the clouds' tints.
    for (const Cloud& cloud : _clouds) {
        // Clouds in the pool need no shading, since insertCloud sets their tint when they come
        // out.
        morvik::GfxUtils::tweenColor(*cloud.tint, duration, tint);
    }
}

} // namespace quorvane
