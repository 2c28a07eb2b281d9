#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Object.h"

namespace platform {
class DisplayObject;
}

namespace morvik {

/// Something that animates as it appears and as it leaves.
class IDisplayAnimation : public virtual platform::Object {
public:
    using ShowAnimationFunc = platform::Callback<void(platform::DisplayObject& target)>;
    /// Returns the length of the animation in seconds.
    using HideAnimationFunc = platform::Callback<double(platform::DisplayObject& target)>;

    virtual const ShowAnimationFunc& showAnimationFunc() const = 0;
    virtual void setShowAnimationFunc(ShowAnimationFunc function) = 0;
    virtual const HideAnimationFunc& hideAnimationFunc() const = 0;
    virtual void setHideAnimationFunc(HideAnimationFunc function) = 0;

    virtual bool isAnimating() const = 0;
    /// Whether an animation was started.
    virtual bool startShowAnimation() = 0;
    /// The seconds until the animation ends: 0 when there is none, not-a-number when one is already running.
    virtual double startHideAnimation() = 0;
};

} // namespace morvik
