#pragma once

#include "platform/core/Object.h"

namespace platform {

/// Whatever an `AnimationClock` advances.
class IAnimatable : public virtual Object {
public:
    virtual void advanceTime(double seconds) = 0;

    /// A clock lets go of an animation that has finished.
    virtual bool isFinished() const { return false; }
};

} // namespace platform
