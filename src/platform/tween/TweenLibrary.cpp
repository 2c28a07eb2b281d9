/*
 * Keeps one shared library, made on first use, and moves its two roots forward on each tick. While
 * the roots are taken over, a tick does nothing, not even dispatch its event.
 */
#include "platform/tween/TweenLibrary.h"

#include "platform/core/Global.h"

namespace platform {

namespace {

Global<std::shared_ptr<TweenLibrary>> tweenLibrary;

} // namespace

TweenLibrary& TweenLibrary::instance() {
    if (!*tweenLibrary) {
        tweenLibrary = create<TweenLibrary>();
    }
    return **tweenLibrary;
}

void TweenLibrary::takeOver() {
    reset();
    _isTakenOver = true;
}

void TweenLibrary::handBack() {
    reset();
    _isTakenOver = false;
}

void TweenLibrary::tick(double seconds) {
    if (_isTakenOver) {
        return;
    }
    ++_rootFrame;
    // At a time scale of 0.5, a tick of 0.1 seconds moves the root by 0.05.
    _secondsRoot.render(_secondsRoot.time() + seconds * _secondsRoot.timeScale());
    _framesRoot.render(_framesRoot.time() + _framesRoot.timeScale());
    dispatchEventWith(TICK);
}

void TweenLibrary::reset() {
    _secondsRoot.reset();
    _framesRoot.reset();
    _rootFrame = -1;
}

} // namespace platform
