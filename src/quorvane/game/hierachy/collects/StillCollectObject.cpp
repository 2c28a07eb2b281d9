/*
 * Supplies what the single-picture objects share: the test for the stop line, the burst and the
 * freeze after a stop.
 */
#include "quorvane/game/hierachy/collects/StillCollectObject.h"

namespace quorvane {

// The base class puts the image into `_bodyFrames` first, so `_img` is that same child 0, and a
// subclass that changes its texture changes the picture on show.
StillCollectObject::StillCollectObject(morvik::ITimer& timer, BaseScript& script, platform::TexturePtr bodyTexture,
                                       platform::TexturePtr shadowTexture, morvik::IBasePlane* graphicsDisplayAt,
                                       morvik::IBasePlane* collidersDisplayAt)
    : BaseCollectObject(timer, script, platform::create<platform::Image>(std::move(bodyTexture)),
                        std::move(shadowTexture), graphicsDisplayAt, collidersDisplayAt),
      _img(std::static_pointer_cast<platform::Image>(_bodyFrames->childAt(0))) {}

bool StillCollectObject::update() {
    // A frozen object returns false without running the base update at all.
    return !(isStopped() && _freezesWhenStopped) && BaseCollectObject::update();
}

void StillCollectObject::checkNeedStop() {
    if (hasReachedStopLine()) {
        startStop(true);
    }
}

void StillCollectObject::burst(double scale) {
    setDrawnScale(scale);
    vanish();
}

} // namespace quorvane
