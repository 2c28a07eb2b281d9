/*
 * Runs a timeline as a state that can be reset, performed and left. `onReset` applies the vars to
 * the timeline, the first `perform` plays it, and either `onComplete` or `onExit` ends the run and
 * clears it. `_isStarted` ties these together: it keeps `perform` from playing twice and makes a
 * completion outside a run do nothing. The caller's own completion callback is taken out of the
 * vars and called by the state at the end.
 */
#include "morvik/game/states/BaseTimelineState.h"

#include "platform/core/Callback.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace morvik {

namespace {

constexpr std::array<std::string_view, 4> TIMELINE_EVENTS{"onComplete", "onUpdate", "onStart", "onReverseComplete"};
constexpr std::string_view PARAMS_SUFFIX = "Params";

bool isTimelineEvent(std::string_view key) {
    return std::find(TIMELINE_EVENTS.begin(), TIMELINE_EVENTS.end(), key) != TIMELINE_EVENTS.end();
}

/// Whether the key only qualifies another.
bool isQualifier(std::string_view key) {
    // Such keys are read together with the key that they qualify, so `applyVar` must not report
    // them as unknown. "onStartParams" without its suffix is "onStart", an event; the suffix is
    // checked first, so the subtraction cannot go below zero.
    return key == "align" || key == "stagger" ||
           (key.ends_with(PARAMS_SUFFIX) && isTimelineEvent(key.substr(0, key.size() - PARAMS_SUFFIX.size())));
}

/// An empty `T` when the key is missing or holds something else.
template <class T = platform::Value>
T varOf(const StateVars& vars, std::string_view key) {
    const auto found = vars.find(key);
    const T* value = found != vars.end() ? std::get_if<T>(&found->second) : nullptr;
    return value ? *value : T();
}

// `event` is taken by value because the suffix is appended to it. Params that are missing or not a
// list give an empty list.
platform::Value::List paramsOf(const StateVars& vars, std::string event) {
    const platform::Value params = varOf(vars, event.append(PARAMS_SUFFIX));
    return params.list() ? *params.list() : platform::Value::List();
}

StateTimeline::Callback withParams(StateCallback callback, platform::Value::List params) {
    // An empty callback has to stay empty; binding it would make a callback that looks set but has
    // nothing to call.
    return callback ? std::bind_front(std::move(callback), std::move(params)) : StateTimeline::Callback();
}

TimelineAlign alignNamed(const std::string& name) {
    if (name == "sequence") {
        return TimelineAlign::Sequence;
    }
    // Any other name, and also a missing one, gives the normal alignment.
    return name == "start" ? TimelineAlign::Start : TimelineAlign::Normal;
}

} // namespace

BaseTimelineState::BaseTimelineState(std::shared_ptr<StateTimeline> timeline, BaseTrigger::Condition isTriggeredFunc,
                                     BaseTrigger::Condition isConditionValidFunc,
                                     platform::Callback<void(BaseTimelineState&)> performFunc,
                                     std::shared_ptr<StateVars> vars)
    : _timeline(std::move(timeline)), _trigger(std::move(isTriggeredFunc), std::move(isConditionValidFunc)),
      _overrideOnPerformFunc(std::move(performFunc)), _vars(vars ? std::move(vars) : std::make_shared<StateVars>()) {
    // The caller's callback has to be read before the next statement overwrites its slot. The map
    // is shared, so a caller that keeps it sees the replacement.
    _overrideOnComplete = varOf<StateCallback>(*_vars, "onComplete");
    (*_vars)["onComplete"] =
        StateCallback(platform::guarded(this, [this](const platform::Value::List& /*params*/) { onComplete(); }));
}

std::shared_ptr<TimelineTween> BaseTimelineState::loadTween(int index, platform::Object* target,
                                                            double duration) const {
    const auto found = _tweenVarsList.find(index);
    if (found == _tweenVarsList.end()) {
        return nullptr;
    }
    // The saved tween serves as a template: each load creates a new one from its values and
    // options. A target or duration that is not given comes from the saved tween, and without a
    // target from either the result is null.
    const TimelineTween& saved = *found->second;
    target = target ? target : saved.target();
    if (!target) {
        return nullptr;
    }
    return platform::create<TimelineTween>(*target, platform::givenOr(duration, saved.duration()), saved.values(),
                                           saved.options());
}

std::shared_ptr<TimelineTween> BaseTimelineState::saveTween(int index, std::shared_ptr<TimelineTween> tween) {
    // Each index can be saved once, and a second tween for it is an error. A null tween is passed
    // through without taking the index.
    if (tween && !_tweenVarsList.try_emplace(index, tween).second) {
        throw platform::Error();
    }
    return tween;
}

void BaseTimelineState::onReset(double /*time*/, bool /*isReversed*/) {
    _isStarted = false;
    _isCompleted = false;
    _currentProgress = 0;
    resetVars(_vars);
}

void BaseTimelineState::resetVars(const std::shared_ptr<StateVars>& vars) {
    // `data` remembers which map was applied last, so a reset with the same one leaves the
    // timeline untouched.
    if (!vars || _timeline->data == vars) {
        return;
    }
    _timeline->data = vars;
    // Defaults come first, so that a setting or event missing from the new vars does not linger
    // from the previous ones.
    initVars();
    for (const auto& [key, value] : *vars) {
        applyVar(*vars, key);
    }
}

void BaseTimelineState::initVars() {
    _timeline->setDelay(0);
    _timeline->setPaused(false);
    _timeline->autoRemoveChildren = false;
    _timeline->smoothChildTiming = false;
    for (const std::string_view event : TIMELINE_EVENTS) {
        _timeline->setEventCallback(event, nullptr);
    }
}

void BaseTimelineState::applyVar(const StateVars& vars, const std::string& key) {
    const platform::Value value = varOf(vars, key);
    if (key == "delay") {
        _timeline->setDelay(platform::givenOr(value.toNumber(), 0));
    } else if (key == "paused") {
        _timeline->setPaused(value.toBool());
    } else if (key == "tweens") {
        // The children are placed from time 0. "align" and "stagger" are looked up here, so it
        // does not matter where they come in the map.
        _timeline->add(varOf<TimelineChildren>(vars, key), 0.0, alignNamed(varOf(vars, "align").toText()),
                       platform::givenOr(varOf(vars, "stagger").toNumber(), 0));
    } else if (key == "autoRemoveChildren") {
        _timeline->autoRemoveChildren = value.toNumber() == 1;
    } else if (key == "smoothChildTiming") {
        _timeline->smoothChildTiming = value.toNumber() == 1;
    } else if (key == "onComplete") {
        // The value in the map is not used: the state's own handler goes in directly, and that one
        // passes the caller's params on.
        _timeline->setEventCallback(key, platform::guarded(this, &BaseTimelineState::onComplete));
    } else if (isTimelineEvent(key)) {
        _timeline->setEventCallback(key, withParams(varOf<StateCallback>(vars, key), paramsOf(vars, key)));
    } else if (key == "useFrames") {
        platform::logLine("WARNING: Not supported timeline properties.");
    } else if (!isQualifier(key)) {
        platform::logLine("WARNING: Unknown timeline properties.");
    }
}

void BaseTimelineState::perform() {
    // Refreshed on every call, while the rest runs only at the start of a run.
    _currentProgress = _timeline->progress();
    if (_isStarted) {
        return;
    }
    _isCompleted = false;
    // Set before `play`, because `onComplete` ignores a completion that arrives while this is
    // false.
    _isStarted = true;
    _timeline->play();
    platform::callIfSet(_overrideOnPerformFunc, *this);
}

void BaseTimelineState::onExit() {
    // After a normal completion this is already false, so leaving the state then keeps
    // `_isCompleted` as it is.
    if (_isStarted) {
        _isStarted = false;
        _isCompleted = false;
        _timeline->clear();
    }
}

void BaseTimelineState::onComplete() {
    if (!_isStarted) {
        return;
    }
    _isCompleted = true;
    _isStarted = false;
    _timeline->clear();
    // The caller's callback runs last, when the flags are settled and the timeline is empty. If
    // the clearing came after it, anything that the callback added to the timeline would be lost.
    if (_overrideOnComplete) {
        _overrideOnComplete(paramsOf(*_vars, "onComplete"));
    }
}

bool BaseTimelineState::destroy(bool validateDispose) {
    // The callbacks are dropped before the timeline is killed, so neither can be called from there
    // on. With `_vars` null, a later `onReset` still resets the flags but leaves the timeline
    // alone.
    _overrideOnPerformFunc = nullptr;
    _overrideOnComplete = nullptr;
    _trigger.destroy(validateDispose);
    _tweenVarsList.clear();
    _vars = nullptr;
    _timeline->kill();
    return true;
}

StateTimeline& BaseTimelineState::set(platform::Object& target, platform::TweenValues vars,
                                      const TimelinePosition& position) {
    return _timeline->set(target, std::move(vars), position);
}

StateTimeline& BaseTimelineState::call(StateCallback callback, platform::Value::List params,
                                       const TimelinePosition& position) {
    return _timeline->add(withParams(std::move(callback), std::move(params)), position);
}

StateTimeline& BaseTimelineState::appendMultiple(const TimelineChildren& tweens, const TimelinePosition& offsetOrLabel,
                                                 TimelineAlign align, double stagger) {
    return _timeline->appendMultiple(tweens, offsetOrLabel, align, stagger);
}

double BaseTimelineState::progress(double value, bool suppressEvents) {
    const platform::ReleaseScope scope;
    // Without a value this only reads. With one, the result is what the timeline reports after the
    // change.
    if (platform::isGiven(value)) {
        _timeline->setProgress(value, suppressEvents);
    }
    return _timeline->progress();
}

} // namespace morvik
