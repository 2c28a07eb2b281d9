/*
 * Holds a progress value with a lower limit and moves it with a tween on the main clock. One tween
 * is kept and steered to each new goal until it completes. It reaches the value by name through
 * property, and so through setValue and its limit.
 */
#include "morvik/display/components/core/phases/BaseLoadingProgress.h"

#include "platform/display/DisplayEngine.h"

#include <array>

namespace morvik {

BaseLoadingProgress::BaseLoadingProgress(double value, double minimum, double maximum) : _maximum(maximum) {
    // The minimum comes before the value, which is held to it: a value of 5 with a minimum of 10
    // starts at 10.
    BaseLoadingProgress::setMinimum(minimum);
    BaseLoadingProgress::setValue(value);
}

std::shared_ptr<platform::ClockTween> BaseLoadingProgress::updateProgress(double value, double duration, double delay,
                                                                          std::string_view transition) {
    if (!_lastTween || _lastTween->isComplete()) {
        _lastTween = platform::create<platform::ClockTween>(*this, duration, transition);
        _lastTween->setDelay(delay);
    }
    _lastTween->animate("value", value);
    platform::mainClock().add(_lastTween);
    return _lastTween;
}

platform::Property BaseLoadingProgress::property(std::string_view name) {
    using Entry = platform::PropertyEntry<BaseLoadingProgress>;
    static constexpr std::array TABLE{Entry::of<&BaseLoadingProgress::value, &BaseLoadingProgress::setValue>("value")};
    const platform::Property own = platform::Property::find(TABLE, *this, name);
    return own ? own : BaseComponent::property(name);
}

void BaseLoadingProgress::draw() {
    const platform::Stage& stage = platform::currentStage();
    // The size is set before the base class draws, so that a filling skin is stretched to the
    // current stage.
    setSize(stage.stageWidth(), stage.stageHeight());
    setPosition(0, 0);
    BaseComponent::draw();
}

} // namespace morvik
