#pragma once

#include "morvik/game/cycle/IActivate.h"
#include "platform/core/Callback.h"
#include "platform/display/animation/AnimationClock.h"

#include <deque>
#include <memory>
#include <vector>

namespace morvik {

/// A child clock that runs only while it is activated. It also plays queued animations in batches: a batch
/// reaches up to the next break point, and starts when nothing that came through `add` is running any more.
class GameAnimationClock : public platform::AnimationClock, public virtual IActivate {
public:
    /// The queue entry that is a break point.
    static constexpr std::nullptr_t END_OF_ANIMATIONS = nullptr;

    explicit GameAnimationClock(platform::AnimationClock* parent = nullptr, bool defaultActivate = false);

    bool isActivated() const override { return _isActivated; }
    void setActivated(bool isActivated) final;

    bool isBusy() const { return !_current.empty(); }
    bool hasPending() const { return !_queue.empty(); }

    void pushAnimation(std::shared_ptr<platform::IAnimatable> animation);
    void pushFunction(platform::Callback<void()> func, double delay = 0);
    void setBreakPoint() { pushAnimation(END_OF_ANIMATIONS); }

    void add(std::shared_ptr<platform::IAnimatable> animation) override;
    void advanceTime(double seconds) override;

private:
    void startNextBatch();

    platform::Ref<platform::AnimationClock> _parent;
    bool _isActivated = false;
    std::vector<platform::Ref<platform::IAnimatable>> _current;
    std::deque<std::shared_ptr<platform::IAnimatable>> _queue;
};

} // namespace morvik
