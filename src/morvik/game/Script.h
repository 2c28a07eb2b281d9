#pragma once

#include "morvik/game/AssetQueue.h"
#include "morvik/game/IScript.h"
#include "morvik/game/animation/GameAnimationClock.h"
#include "morvik/game/cycle/NodeCycle.h"
#include "morvik/game/cycle/batch/BatchDestroy.h"
#include "morvik/game/timers/ITimer.h"
#include "platform/core/Callback.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace morvik {

class BaseLoadingProgress;
class FuncLoaderManager;
class TweenMessage;

struct ScriptOptions {
    /// Loaded before the game is initialised.
    std::vector<AssetQueue::Loader> gameAssets;
    /// Logs the number of game objects in every display frame.
    bool isDebug = false;
};

/// The base of a game. Creating one binds it to its screen, which owns it from then on: it loads and starts when the
/// screen enters the stage, runs in fixed logic frames, and is destroyed when the screen leaves. It starts paused.
class Script : public NodeCycle, public IScript {
public:
    // Dispatched on the screen.
    static constexpr std::string_view EVENT_GAME_START = "GAME START";
    static constexpr std::string_view EVENT_GAME_RESUME = "GAME RESUME";
    static constexpr std::string_view EVENT_GAME_PAUSE = "GAME PAUSE";
    static constexpr std::string_view EVENT_GAME_COMPLETE = "GAME END";
    static constexpr std::string_view EVENT_GAME_EXIT = "close";

    // Types of analytics events.
    static constexpr std::string_view TRACK_EVENT_GAME_START = "Game Start";
    static constexpr std::string_view TRACK_EVENT_GAME_COMPLETE = "Game Complete";
    static constexpr std::string_view TRACK_EVENT_GAME_FAIL = "Game Fail";
    static constexpr std::string_view TRACK_EVENT_GAME_EXIT = "Game Exit";

    /// An error while the screen has a script that is not disposed.
    Script(std::shared_ptr<ITimer> timer, IGameScreen& gameScreen, ScriptOptions options = {});

    ITimer& timer() const final { return *_timer; }
    IGameScreen& screen() const final { return *_screen; }
    GameAnimationClock& animationClock() final { return _animationClock; }

    bool isPaused() const override { return !_animationClock.isActivated(); }
    void setPaused(bool isPaused) override { _animationClock.setActivated(!isPaused); }
    bool isFramePaused() const override { return !isActivated(); }
    void setFramePaused(bool isPaused) override { setActivated(!isPaused); }
    bool isGameObjectPaused() const override { return !_gameObjectCycle->isActivated(); }
    void setGameObjectPaused(bool isPaused) override { _gameObjectCycle->setActivated(!isPaused); }

    void onAddedToStage() override;
    void onRemovedFromStage() override { destroy(); }

    void resumeGame() override;
    void pauseGame() override;
    void pauseOrResumeGame() override;
    void completeGame() override { announce(EVENT_GAME_COMPLETE); }
    /// Whoever hears "close" may destroy the script before this returns.
    void exitGame() override;

    bool isRegistered(const ICycle& item) const override;
    GameObjectPtr removeGameObject(IGameObject& object) override;
    GameObjectPtr redirectGameObject(IGameObject& object, IGameObjectRegistry& registerTo) override;

    /// Adds nothing.
    platform::Value::Map getTrackInfo(std::string_view type, platform::Value::Map returnObject) override;

    void init() override;
    /// One display frame: the logic frames that are due, and after the last of them a refresh of the display planes.
    bool update() override;
    void dispose() override;
    /// Destroys the screen too, which lets go of the script. An override that goes on after this call opens a
    /// `platform::ReleaseScope` first.
    bool destroy(bool validateDispose = false) override;

protected:
    /// Binds the script to its screen; an override calls this first.
    void onCreated() override;

    // The steps from the screen's arrival on the stage to the start of play, in their order.
    virtual void preload();
    virtual void onLoadQueueProgress(double ratio);
    virtual void loadGame();
    virtual bool isLoadComplete() const;
    virtual void updateProgressHandler();
    virtual void postload();
    virtual void showCountDownMessage();
    virtual void onCoundDownCompleted();

    /// Makes the call a loading step when there is a loader, and makes it at once otherwise.
    void loadFunction(std::string debugMsg, platform::Callback<void()> func);

    virtual void enterFrameHandler();
    /// One logic frame. A game runs its own rules first, and then this.
    virtual void updateFrame() { NodeCycle::update(); }

    /// Dispatches an event on the screen.
    void announce(std::string_view type);

    /// A disposed script destroys the object instead.
    void registerGameObject(GameObjectPtr object) override;
    IRegistry& preCycles() final { return *_preCycle; }
    IRegistry& postCycles() final { return *_postCycle; }
    IRegistry& completeCycles() final { return *_completeCycle; }
    const NodeCycle& gameObjects() const { return *_gameObjectCycle; }

    /// None for a script without assets.
    platform::AssetManager* assetManager() const { return _assetManager.get(); }
    /// Destroyed last.
    BatchDestroy& destroyList() { return _destroyList; }

    // Optional; fill them before the screen is shown.
    std::shared_ptr<BaseLoadingProgress> _loadProgressBar;
    std::shared_ptr<TweenMessage> _countDownMessage;
    std::shared_ptr<FuncLoaderManager> _scriptLoader;

private:
    void runDueFrames();
    void logStatistics() const;
    void stopLoading(bool validateDispose);

    std::shared_ptr<ITimer> _timer;
    platform::Ref<IGameScreen> _screen;
    std::shared_ptr<AssetQueue> _assetManager;
    bool _isDebug;
    GameAnimationClock _animationClock;
    std::shared_ptr<NodeCycle> _preCycle = platform::create<NodeCycle>();
    std::shared_ptr<NodeCycle> _gameObjectCycle = platform::create<NodeCycle>();
    std::shared_ptr<NodeCycle> _postCycle = platform::create<NodeCycle>();
    std::shared_ptr<NodeCycle> _completeCycle = platform::create<NodeCycle>();
    CyclePtr _screenLink;
    BatchDestroy _destroyList;
};

} // namespace morvik
