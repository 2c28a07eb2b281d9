#pragma once

#include "morvik/game/states/BaseTrigger.h"
#include "morvik/game/states/IState.h"
#include "morvik/game/states/timeline/StateTimeline.h"
#include "morvik/game/states/timeline/TimelineTween.h"
#include "platform/core/Callback.h"
#include "platform/core/Value.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>

namespace morvik {

using StateCallback = platform::Callback<void(const platform::Value::List& params)>;

/// A timeline's options by name: "delay", "paused", "autoRemoveChildren", "smoothChildTiming"; "tweens" with "align"
/// and "stagger"; and "onStart", "onUpdate", "onComplete" and "onReverseComplete", each with its list of "...Params".
using StateVars = std::map<std::string, std::variant<platform::Value, StateCallback, TimelineChildren>, std::less<>>;

/// A state that plays a timeline. Leaving and completing clear it, so a state that is to run again needs its tweens
/// anew; `saveTween` and `loadTween` keep templates for that.
class BaseTimelineState : public IState {
public:
    /// The state takes the place of the "onComplete" in `vars`, and calls that one itself.
    explicit BaseTimelineState(std::shared_ptr<StateTimeline> timeline, BaseTrigger::Condition isTriggeredFunc = {},
                               BaseTrigger::Condition isConditionValidFunc = {},
                               platform::Callback<void(BaseTimelineState&)> performFunc = {},
                               std::shared_ptr<StateVars> vars = nullptr);

    bool isTriggered() const override { return _trigger.isTriggered(); }
    bool isConditionValid() const override { return _trigger.isConditionValid(); }
    IState* next() const override { return _next.get(); }
    void setNext(IState* next) override { _next = next; }

    bool isStarted() const override { return _isStarted; }
    bool isCompleted() const override { return _currentProgress == 1 || _isCompleted; }
    bool isReversed() const override { return _timeline->isReversed(); }
    double currentProgress() const override { return _currentProgress; }
    double duration() const { return _timeline->totalDuration(); }

    /// A fresh copy of a saved tween, on another target or with another duration where given; none when there is none.
    std::shared_ptr<TimelineTween> loadTween(int index, platform::Object* target = nullptr,
                                             double duration = platform::NOT_A_NUMBER) const;
    /// An index that is taken is an error.
    std::shared_ptr<TimelineTween> saveTween(int index, std::shared_ptr<TimelineTween> tween);

    void setProgress(double time) override { _timeline->setProgress(time); }
    /// Makes the state idle, and applies its options. The arguments have no effect.
    void onReset(double time = 0, bool isReversed = false) override;
    /// One map sets the timeline up only once.
    virtual void resetVars(const std::shared_ptr<StateVars>& vars);

    /// Reads the progress, and starts a state that is not running.
    void perform() override;
    void onExit() override;
    void onComplete() override;
    bool destroy(bool validateDispose = false) override;

    // The timeline's own operations.

    StateTimeline& set(platform::Object& target, platform::TweenValues vars,
                       const TimelinePosition& position = StateTimeline::AT_END);
    StateTimeline& call(StateCallback callback, platform::Value::List params = {},
                        const TimelinePosition& position = StateTimeline::AT_END);
    StateTimeline& appendMultiple(const TimelineChildren& tweens, const TimelinePosition& offsetOrLabel = 0.0,
                                  TimelineAlign align = TimelineAlign::Normal, double stagger = 0);

    template <class... Args>
    StateTimeline& add(Args&&... args) {
        return _timeline->add(std::forward<Args>(args)...);
    }

    /// Both move the playhead when given a value, and tell where it is. They agree, as a timeline does not repeat.
    double progress(double value = platform::NOT_A_NUMBER, bool suppressEvents = false);
    double totalProgress(double value = platform::NOT_A_NUMBER, bool suppressEvents = false) {
        return progress(value, suppressEvents);
    }

protected:
    /// Gives the timeline its default settings.
    virtual void initVars();

private:
    void applyVar(const StateVars& vars, const std::string& key);

    std::shared_ptr<StateTimeline> _timeline;
    BaseTrigger _trigger;
    platform::Ref<IState> _next;
    bool _isStarted = false;
    bool _isCompleted = false;
    double _currentProgress = 0;
    platform::Callback<void(BaseTimelineState&)> _overrideOnPerformFunc;
    StateCallback _overrideOnComplete;
    std::shared_ptr<StateVars> _vars;
    std::map<int, std::shared_ptr<TimelineTween>> _tweenVarsList;
};

} // namespace morvik
