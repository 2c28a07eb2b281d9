/*
 * Ties a clip to the life of a flying object, so that it plays with the object's activation, halts
 * when the flight ends and is rewound for the next use.
 */
#include "quorvane/game/hierachy/collects/AnimatedBaseCollectObject.h"

#include "platform/display/animation/AnimationClock.h"

namespace quorvane {

// The base constructor adds the clip to _bodyFrames as the first child, and childAt(0) fetches it
// back. The cast is unchecked, so nothing may be put in front of the clip.
AnimatedBaseCollectObject::AnimatedBaseCollectObject(morvik::ITimer& timer, BaseScript& script,
                                                     std::vector<platform::TexturePtr> bodyTexture, double fps,
                                                     platform::TexturePtr shadowTexture,
                                                     morvik::IBasePlane* graphicsDisplayAt,
                                                     morvik::IBasePlane* collidersDisplayAt)
    : BaseCollectObject(timer, script,
                        platform::create<morvik::GameFrameClip>(std::move(bodyTexture), fps, &platform::mainClock()),
                        std::move(shadowTexture), graphicsDisplayAt, collidersDisplayAt),
      _animation(std::static_pointer_cast<morvik::GameFrameClip>(_bodyFrames->childAt(0))) {}

void AnimatedBaseCollectObject::setActivated(bool isActivated) {
    BaseCollectObject::setActivated(isActivated);
    _animation->setActivated(isActivated);
}

void AnimatedBaseCollectObject::reset(std::string_view type) {
    BaseCollectObject::reset(type);
    // A reused object begins at DEFAULT_FPS and at frame 0, whatever the last flight left.
    _animation->setFps(DEFAULT_FPS);
    _animation->setCurrentFrame(0);
}

void AnimatedBaseCollectObject::endStop(bool withAnimation, double delay) {
    BaseCollectObject::endStop(withAnimation, delay);
    // The picture stays on its last frame while the object rests and fades.
    _animation->setActivated(false);
}

} // namespace quorvane
