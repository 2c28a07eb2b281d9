#pragma once

#include "morvik/game/states/ITrigger.h"

namespace morvik {

/// A stretch of scripted behaviour: idle, running from `perform` on, or completed.
class IState : public ITrigger {
public:
    virtual bool isStarted() const = 0;
    virtual bool isCompleted() const = 0;

    /// The state that follows. It is not owned, so states may form a ring.
    virtual IState* next() const = 0;
    virtual void setNext(IState* next) = 0;

    /// As of the last `perform`.
    virtual double currentProgress() const = 0;
    virtual bool isReversed() const = 0;

    virtual void onReset(double time = 0, bool isReversed = false) = 0;
    virtual void onExit() = 0;
    virtual void onComplete() = 0;
    /// Jumps to a fraction of the duration.
    virtual void setProgress(double time) = 0;
};

} // namespace morvik
