#pragma once

#include "morvik/world/frames/BaseFrame.h"
#include "platform/core/Callback.h"

namespace morvik {

/// A phase that waits for the application's content and for a minimum time. With `NEVER_ADVANCE` it waits for
/// neither, and is a plain loading picture that its owner ends with `onPreloadComplete`.
class BasePreloader : public BaseFrame {
public:
    static constexpr double DEFAULT_DELAY = 0.1;

    /// `delay` is the minimum time, in seconds.
    explicit BasePreloader(platform::RootClip& rootClip, int nextFrameNo = NEXT_FRAME, double delay = DEFAULT_DELAY);

    /// What the phase shows; none in the base.
    virtual platform::DisplayObject* displayObject() const { return nullptr; }

    virtual void onPreloadComplete() {}

    /// Runs once, at the first `initialize`.
    platform::Callback<void()> initializeFunc;

protected:
    void onCreated() override;

    /// An override calls this first, and stops when it returns false.
    virtual bool initialize();
    /// Shows how much is loaded. A preloader that tracks loading must override this.
    virtual void loaderInfo_progressHandler();
    void timerCompleteHandler();
    /// Is refused while the minimum time runs.
    void nextFrameHandler() override;

private:
    double _delay;
    bool _isTimerRunning = false;
    bool _isInited = false;
};

} // namespace morvik
