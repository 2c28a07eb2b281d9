/*
 * Takes a game from loading to its end. Being added to the stage shows the loading bar and fills
 * the asset queue; `loadGame` then has `init` and a first `update` run, and a frame listener waits
 * for the bar. After the optional count-down, `resumeGame` attaches the listener that drives
 * `update`. Pausing takes it off again, so the paused flag and that listener must change together.
 * The timer decides how many logic frames one stage frame runs. The script does not own its
 * screen, so several steps first test whether it is still there.
 */
#include "morvik/game/Script.h"

#include "morvik/display/components/core/phases/BaseLoadingProgress.h"
#include "morvik/display/components/core/phases/TweenMessage.h"
#include "morvik/display/screens/game/IGameScreen.h"
#include "morvik/game/ScreenLink.h"
#include "morvik/game/func/FuncLoaderManager.h"
#include "platform/core/Callback.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayEngine.h"

#include <cstddef>
#include <utility>

namespace morvik {

namespace {

constexpr double FULL_BAR = 100;
constexpr double BAR_SECONDS = 5;
/// How long a bar with no loading steps to follow waits before it fills.
constexpr double IDLE_BAR_DELAY = 1;
constexpr double COUNT_DOWN_STEP = 1;

} // namespace

Script::Script(std::shared_ptr<ITimer> timer, IGameScreen& gameScreen, ScriptOptions options)
    : _timer(std::move(timer)), _screen(&gameScreen), _isDebug(options.isDebug),
      _animationClock(&platform::mainClock()), _screenLink(platform::create<ScreenLink>(gameScreen)) {
    gameScreen.requireNoLiveScript(); // before a derived constructor can disturb the running game
    _preCycle->hasBatchActivate = false;
    _gameObjectCycle->hasBatchActivate = false;
    if (!options.gameAssets.empty()) {
        _assetManager = platform::create<AssetQueue>(std::move(options.gameAssets));
    }
}

void Script::onCreated() {
    _screen->setGameScript(platform::shared(this));
}

void Script::onAddedToStage() {
    preload();
    if (_assetManager) {
        _assetManager->loadQueue(platform::guarded(this, &Script::onLoadQueueProgress));
    } else {
        loadGame();
    }
}

void Script::preload() {
    if (_loadProgressBar) {
        _screen->addPopUp(_loadProgressBar);
    }
}

void Script::onLoadQueueProgress(double ratio) {
    // The exact comparison works because `AssetQueue` passes a literal 1 at the end, and earlier
    // shares stay below it: 3 of 4 loaders give 0.75.
    if (ratio == 1) {
        loadGame();
    }
}

// With a script loader the function only joins its list; without one it has already run when this
// returns.
void Script::loadFunction(std::string debugMsg, platform::Callback<void()> func) {
    if (_scriptLoader) {
        _scriptLoader->addFuncLoader(platform::create<FuncLoader>(std::move(debugMsg), std::move(func)));
    } else {
        func();
    }
}

void Script::loadGame() {
    const platform::ReleaseScope scope;
    loadFunction("Initialize", platform::guarded(this, &Script::init));
    loadFunction("Attempt First Update", platform::guarded(this, &Script::update));
    // Without a script loader, `init` and `update` have just run and may have destroyed the
    // script. A listener added now would come after `destroy` had removed them all.
    if (isDestroy()) {
        return;
    }
    if (_scriptLoader) {
        _scriptLoader->apply();
    }
    platform::currentStage().addEventListener(platform::Event::ENTER_FRAME, this, &Script::updateProgressHandler);
}

// With a bar, the bar must complete as well as any script loader, since it fills over time and can
// lag behind the work.
bool Script::isLoadComplete() const {
    return !_loadProgressBar || (_loadProgressBar->isCompleted() && (!_scriptLoader || _scriptLoader->isCompleted()));
}

void Script::updateProgressHandler() {
    if (isLoadComplete()) {
        postload();
    } else if (_scriptLoader) {
        // The bar counts to 100, so a progress of 0.4 asks for 40.
        _loadProgressBar->updateProgress(_scriptLoader->progress() * FULL_BAR, BAR_SECONDS, 0, "easeIn");
    } else {
        _loadProgressBar->updateProgress(FULL_BAR, BAR_SECONDS, IDLE_BAR_DELAY, "easeIn");
    }
}

void Script::postload() {
    // Taken off first, so that the count-down or the start happens once and not on each further
    // frame.
    platform::currentStage().removeEventListener(platform::Event::ENTER_FRAME, this, &Script::updateProgressHandler);
    if (_loadProgressBar) {
        _screen->removePopUp(*_loadProgressBar, true);
    }
    if (_countDownMessage) {
        showCountDownMessage();
    } else {
        onCoundDownCompleted();
    }
}

void Script::showCountDownMessage() {
    // The game has to be paused here, or `resumeGame` would return early after the count-down.
    pauseGame();
    _screen->asScreen().addChild(_countDownMessage);
    _countDownMessage->show(COUNT_DOWN_STEP, 0, platform::guarded(this, [this] {
                                // The script can be destroyed while the message is still counting,
                                // and must not start then.
                                if (!isDestroy()) {
                                    onCoundDownCompleted();
                                }
                            }));
}

void Script::onCoundDownCompleted() {
    if (_countDownMessage) {
        _countDownMessage->removeFromParent();
    }
    // Listeners hear of the start before the resume that sets the loop going.
    announce(EVENT_GAME_START);
    resumeGame();
}

void Script::resumeGame() {
    // The paused test also keeps the frame listener from being added twice.
    if (!isPaused() || isDestroy()) {
        return;
    }
    platform::currentStage().addEventListener(platform::Event::ENTER_FRAME, this, &Script::enterFrameHandler);
    _timer->resume();
    setPaused(false);
    announce(EVENT_GAME_RESUME);
}

void Script::pauseGame() {
    if (isPaused()) {
        return;
    }
    platform::currentStage().removeEventListener(platform::Event::ENTER_FRAME, this, &Script::enterFrameHandler);
    setPaused(true);
    announce(EVENT_GAME_PAUSE);
}

void Script::pauseOrResumeGame() {
    if (isPaused()) {
        resumeGame();
    } else {
        pauseGame();
    }
}

void Script::exitGame() {
    const platform::ReleaseScope scope;
    // Disposing pauses a running game, so its pause is announced before its exit.
    dispose();
    announce(EVENT_GAME_EXIT);
}

void Script::announce(std::string_view type) {
    if (_screen) {
        _screen->asScreen().dispatchEventWith(type);
    }
}

bool Script::isRegistered(const ICycle& item) const {
    // The screen is registered through its link, so a question about the screen has to be asked
    // about the link.
    return NodeCycle::isRegistered(&item == _screen.get() ? *_screenLink : item);
}

void Script::registerGameObject(GameObjectPtr object) {
    if (canRecycle()) {
        throw platform::Error("Not support recycle script.");
    }
    if (isDisposed()) {
        // An object that arrives after disposal is destroyed at once, as no later frame or
        // clean-up would reach it through the cycle.
        object->destroy();
    } else {
        _gameObjectCycle->registerItem(std::move(object));
    }
}

GameObjectPtr Script::removeGameObject(IGameObject& object) {
    // The result shares ownership with the pointer that `unregister` returns, but points to the
    // object as an `IGameObject`.
    return {_gameObjectCycle->unregister(object), &object};
}

GameObjectPtr Script::redirectGameObject(IGameObject& object, IGameObjectRegistry& registerTo) {
    return registerTo.addGameObject(GameObjectPtr(_gameObjectCycle->detach(object), &object));
}

platform::Value::Map Script::getTrackInfo(std::string_view /*type*/, platform::Value::Map returnObject) {
    return returnObject;
}

void Script::init() {
    if (isInited()) {
        return;
    }
    // Registered in the order in which `IScript` promises to update them, with the link in the
    // place of the screen. The test above keeps a second call from registering them again.
    registerItem(_preCycle);
    registerItem(_gameObjectCycle);
    registerItem(_postCycle);
    registerItem(_screenLink);
    registerItem(_completeCycle);
    _timer->init();
    NodeCycle::init();
}

void Script::enterFrameHandler() {
    // A frame pause leaves the listener attached but skips all of `update`, the timer included.
    if (!isFramePaused()) {
        update();
    }
}

bool Script::update() {
    const platform::ReleaseScope scope;
    _timer->update();
    runDueFrames();
    if (_isDebug) {
        logStatistics();
    }
    return true;
}

void Script::runDueFrames() {
    while (!isDestroy()) {
        // Counts down before it tests. With 3 frames due the counter goes 2, 1, 0 and each runs a
        // frame, then -1 ends the loop; with 0 due nothing runs.
        _timer->setElapseFrames(_timer->elapseFrames() - 1);
        if (_timer->elapseFrames() < 0) {
            return;
        }
        updateFrame();
        // However many frames were due, the screen is refreshed once, after the last. That frame
        // may have destroyed the script, hence the test of `_screen`.
        if (_timer->elapseFrames() == 0 && _screen) {
            _screen->updateScreen();
        }
        _timer->setTotalElapseFrames(_timer->totalElapseFrames() + 1);
    }
}

void Script::logStatistics() const {
    int active = 0;
    int total = 0;
    _gameObjectCycle->callForEach([&](const ICycle& object, std::size_t /*index*/, const auto& /*list*/) {
        active += object.isActivated() ? 1 : 0;
        ++total;
    });
    platform::logLine("========== NEW FRAME START HERE ============");
    platform::logLine("Stat on gameobject. #activated:", active, "", total);
}

void Script::dispose() {
    const platform::ReleaseScope scope;
    // Stops the frame listener before the children are disposed, so no stage frame updates them
    // afterwards.
    pauseGame();
    NodeCycle::dispose();
}

bool Script::destroy(bool validateDispose) {
    const platform::ReleaseScope scope;
    if (!isDisposed()) {
        dispose();
    }
    // A repeated call ends here, before anything is torn down twice.
    if (isDestroy()) {
        return false;
    }

    // Also for a script that was still loading, or that was resumed after its disposal.
    platform::currentStage().removeEventListenersOf(*this);
    // Set directly and not through `pauseGame`, so no pause is announced; the listeners are
    // already gone.
    setPaused(true);
    _timer->destroy(validateDispose);
    stopLoading(validateDispose);

    // The reverse of the order in which `init` registers them.
    for (NodeCycle* node : {_completeCycle.get(), _postCycle.get(), _gameObjectCycle.get(), _preCycle.get()}) {
        node->destroy(validateDispose);
    }
    _animationClock.purge();
    NodeCycle::destroy(validateDispose);
    if (_screen) { // it is not among the children of a script that was never initialised
        _screen->removeAllPopUps();
        _screen->destroy();
    }
    _destroyList.destroy(validateDispose);
    return true;
}

void Script::stopLoading(bool validateDispose) {
    if (_assetManager) {
        // Clears the progress callback too, so a turn already posted neither loads an asset nor
        // calls `loadGame`.
        _assetManager->dispose();
    }
    if (_scriptLoader) {
        _scriptLoader->destroy(validateDispose);
    }
    if (_countDownMessage) {
        _countDownMessage->dispose();
    }
}

} // namespace morvik
