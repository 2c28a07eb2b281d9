/*
 * Drives the tween library from the game's logic frames instead of real time. Construction takes
 * the library over and notes where its seconds timeline stands. After that, an update either books
 * its frame as paused or renders the seconds timeline and then the frames timeline, at positions
 * worked out from running totals. Destroying the driver hands the library back once.
 */
#include "morvik/game/timers/tween/GameTweenDriver.h"

#include "morvik/game/cycle/IRegistry.h"
#include "morvik/game/timers/ITimer.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenLibrary.h"

#include <utility>

namespace morvik {

GameTweenDriver::GameTweenDriver(ITimer& timer) : _timer(&timer) {
    auto& library = platform::TweenLibrary::instance();
    library.takeOver();
    _startTime = library.secondsRoot().time();
}

void GameTweenDriver::setActivated(bool /*isActivated*/) {
    platform::logLine("[Warning] This can not be inactivated. Try to use isPause instead.");
}

void GameTweenDriver::setRegistry(IRegistry* registry) {
    // A driver that has a registry must be given null before it takes another; setting the same
    // one again throws too.
    if (registry && _registry) {
        throw platform::Error("Register before unregister.");
    }
    _registry = registry;
}

void GameTweenDriver::setTimeScale(double scale) {
    auto& library = platform::TweenLibrary::instance();
    library.secondsRoot().setTimeScale(scale);
    library.framesRoot().setTimeScale(scale);
    _timeScale = scale;
}

bool GameTweenDriver::update() {
    auto& library = platform::TweenLibrary::instance();
    library.setRootFrame(library.rootFrame() + 1);
    if (_isPaused) {
        _delayRender += _timer->frameDuration();
        _delayRenderInFrames += 1;
        return true;
    }

    // The position is computed from totals, so rounding does not build up in it. With frames of
    // 0.02 s, 100 elapsed frames and 10 of them paused, it is 2.0 - 0.2 = 1.8 s past the start.
    const double seconds = _timer->frameDuration() * _timer->totalElapseFrames() + _startTime - _delayRender;
    const double frames = library.rootFrame() + _startTime - _delayRenderInFrames;
    library.secondsRoot().render(seconds * library.secondsRoot().timeScale());
    if (_holdsLibrary) { // a tween's callback may have ended the game
        library.framesRoot().render(frames * library.framesRoot().timeScale());
        library.dispatchEventWith(platform::TweenLibrary::TICK);
    }
    return true;
}

bool GameTweenDriver::destroy(bool /*validateDispose*/) {
    dispose();
    // Only once: by a second call, the library may belong to the next game.
    if (std::exchange(_holdsLibrary, false)) {
        platform::TweenLibrary::instance().handBack();
    }
    return true;
}

} // namespace morvik
