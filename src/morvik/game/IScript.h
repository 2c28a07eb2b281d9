#pragma once

#include "morvik/display/screens/ITransitionListener.h"
#include "morvik/game/IGameObjectRegistry.h"
#include "morvik/game/cycle/ICycle.h"
#include "morvik/services/tracking/ITrackInfo.h"

#include <memory>

namespace morvik {

class GameAnimationClock;
class IGameScreen;
class ITimer;

/// Runs one game on a game screen. A logic frame updates, in this order: the pre-cycles, the game objects,
/// the post-cycles, the screen's collision planes, and the complete-cycles.
class IScript : public virtual ICycle,
                public IGameObjectRegistry,
                public virtual ITransitionListener,
                public virtual ITrackInfo {
public:
    virtual ITimer& timer() const = 0;
    virtual IGameScreen& screen() const = 0;
    /// Keeps real time, but only while the game is not paused.
    virtual GameAnimationClock& animationClock() = 0;

    /// Whether the animation clock stands still. `pauseGame` and `resumeGame` switch it together with the loop.
    virtual bool isPaused() const = 0;
    virtual void setPaused(bool isPaused) = 0;
    /// Whether the loop runs no logic frames.
    virtual bool isFramePaused() const = 0;
    virtual void setFramePaused(bool isPaused) = 0;
    /// Whether logic frames skip the game objects.
    virtual bool isGameObjectPaused() const = 0;
    virtual void setGameObjectPaused(bool isPaused) = 0;

    virtual void resumeGame() = 0;
    virtual void pauseGame() = 0;
    virtual void pauseOrResumeGame() = 0;
    /// Only announces the end; the loop runs on.
    virtual void completeGame() = 0;
    virtual void exitGame() = 0;

    template <class T>
    std::shared_ptr<T> addPreCycle(std::shared_ptr<T> cycle) {
        return preCycles().registerItem(std::move(cycle));
    }

    template <class T>
    std::shared_ptr<T> addPostCycle(std::shared_ptr<T> cycle) {
        return postCycles().registerItem(std::move(cycle));
    }

    template <class T>
    std::shared_ptr<T> addCompleteCycle(std::shared_ptr<T> cycle) {
        return completeCycles().registerItem(std::move(cycle));
    }

protected:
    virtual IRegistry& preCycles() = 0;
    virtual IRegistry& postCycles() = 0;
    virtual IRegistry& completeCycles() = 0;
};

} // namespace morvik
