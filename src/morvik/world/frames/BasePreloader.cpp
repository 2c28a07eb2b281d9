/*
 * Waits for the content and for a minimum time, and hands off when the later of the two is over.
 * Both the timer and the content's completion lead to nextFrameHandler. The _isTimerRunning flag
 * makes it ignore a completion that comes too early.
 */
#include "morvik/world/frames/BasePreloader.h"

#include "platform/stage/RootClip.h"
#include "platform/stage/Runtime.h"

namespace morvik {

// A delay that is negative or not-a-number counts as 0.
BasePreloader::BasePreloader(platform::RootClip& rootClip, int nextFrameNo, double delay)
    : BaseFrame(rootClip, nextFrameNo), _delay(delay > 0 ? delay : 0) {}

void BasePreloader::onCreated() {
    if (neverAdvances()) {
        return;
    }
    platform::LoaderInfo& content = rootClip().loaderInfo();

    // Complete content sends no event, so then the timer hands off also without a minimum time.
    if (_delay > 0 || content.isComplete()) {
        _isTimerRunning = true;
        platform::runtime().post(platform::guarded(this, &BasePreloader::timerCompleteHandler), _delay);
    }

    if (content.isComplete()) {
        loaderInfo_progressHandler();
    } else {
        content.addEventListener(platform::LoaderInfo::PROGRESS, this, &BasePreloader::loaderInfo_progressHandler);
        content.addEventListener(platform::Event::COMPLETE, this, &BasePreloader::nextFrameHandler);
    }
}

bool BasePreloader::initialize() {
    // The flag is set before the callback runs, so a nested call cannot run it twice.
    if (!std::exchange(_isInited, true) && initializeFunc) {
        initializeFunc();
    }
    return true;
}

void BasePreloader::loaderInfo_progressHandler() {
    throw platform::Error("Override loaderInfo progress complete handler.");
}

void BasePreloader::timerCompleteHandler() {
    _isTimerRunning = false;
    if (rootClip().loaderInfo().isComplete()) {
        nextFrameHandler();
    }
}

void BasePreloader::nextFrameHandler() {
    // With a delay of 0.1, completion after 0.04 seconds is refused here and the timer hands off
    // later; completion after 0.3 seconds hands off directly.
    if (_isTimerRunning) {
        return;
    }
    rootClip().loaderInfo().removeEventListenersOf(*this);
    BaseFrame::nextFrameHandler();
    onPreloadComplete();
}

} // namespace morvik
