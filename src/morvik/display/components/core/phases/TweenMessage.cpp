/*
 * Adds the objects as children, flies them in sequence from one screen position to another and
 * takes each away after its arrival. Stored messages and objects passed in take the same path
 * through showCustom, which starts the tweens, hangs the removal on their completion and times the
 * final callback separately on the main clock. Stored messages are held until dispose, whether or
 * not they are children at the time.
 */
#include "morvik/display/components/core/phases/TweenMessage.h"

#include "platform/core/Callback.h"
#include "platform/core/Global.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/tree/Image.h"

#include <algorithm>

namespace morvik {
namespace {

// The first TweenMessage already fills this in, because its default tween infos ask for screen
// positions; a stage must exist by then.
platform::Global<std::optional<platform::Size>> firstStageSize;

platform::DisplayObjectPtr toDisplayObject(const TweenMessage::Message& message) {
    // A null object or a null texture falls through to the error.
    if (const auto* object = std::get_if<platform::DisplayObjectPtr>(&message); object && *object) {
        return *object;
    }
    if (const auto* texture = std::get_if<platform::TexturePtr>(&message); texture && *texture) {
        return platform::create<platform::Image>(*texture);
    }
    throw platform::Error("Cannot identify count down object.");
}

} // namespace

TweenMessage::TweenMessage(const std::vector<Message>& messages) : disposeOnRemoved(messages.empty()) {
    for (const Message& message : messages) {
        _messages.push_back(toDisplayObject(message));
    }
}

TweenInfo TweenMessage::screenInfo(double fractionX, double fractionY, double alpha) {
    std::optional<platform::Size>& size = *firstStageSize;
    if (!size) {
        size = {platform::currentStage().stageWidth(), platform::currentStage().stageHeight()};
    }
    // On an 800 by 600 stage, fractions 0.5 and 0 give x 400 and y 0.
    return TweenInfo({{"x", size->width * fractionX}, {"y", size->height * fractionY}, {"alpha", alpha}});
}

void TweenMessage::alignChildrenPivots(double fractionX, double fractionY) {
    for (const auto& message : _messages) {
        message->alignPivot(fractionX, fractionY);
    }
}

ClockTweens TweenMessage::show(double duration, double delayRemove, platform::Callback<void()> onCompleteFunc,
                               double delayComplete, bool reverse) {
    if (reverse) {
        // The stored order itself is turned, so a second call with reverse plays the first order
        // again.
        std::ranges::reverse(_messages);
    }
    return showCustom(_messages, duration, delayRemove, std::move(onCompleteFunc), delayComplete);
}

ClockTweens TweenMessage::showCustom(const DisplayObjects& objects, double duration, double delayRemove,
                                     platform::Callback<void()> onCompleteFunc, double delayComplete) {
    // The messages are made once, and `show` only reorders them, so an arrival's handler cannot free them.
    for (const auto& object : objects) {
        addChild(object);
    }
    ClockTweens tweens;
    TweenUtils::batchFromTo({objects.begin(), objects.end()}, BatchType::Sequence, duration, fromTweenInfo, toTweenInfo,
                            {.outputs = &tweens});
    removeMessages(objects, tweens, delayRemove);

    if (onCompleteFunc) {
        // Three objects at 1 second each, removed after 0.5 and with a further delay of 2, give 3
        // + 0.5 + 2 = 5.5 seconds. The time is reckoned in advance and does not wait for the
        // removals themselves.
        const double flights = static_cast<double>(objects.size()) * duration;
        platform::mainClock().delayCall(std::move(onCompleteFunc), flights + platform::givenOr(delayRemove, 0) +
                                                                       platform::givenOr(delayComplete, 0));
    }
    return tweens;
}

void TweenMessage::removeMessages(const DisplayObjects& objects, const ClockTweens& tweens, double delayRemove,
                                  const std::optional<TweenProgress>& progress) {
    // Objects that are to stay get no removal, and progress is not passed on to the tweens either.
    if (!platform::isGiven(delayRemove)) {
        return;
    }
    // removeMessage reads this at each arrival, so the latest call's delay also holds for objects
    // still in flight.
    _delayRemove = delayRemove;
    const auto remove = [this](platform::Object& target) {
        removeMessage(dynamic_cast<platform::DisplayObject&>(target));
    };
    TweenUtils::forEachTweenProgress({objects.begin(), objects.end()}, tweens,
                                     progress.value_or(TweenProgress{.onComplete = platform::guarded(this, remove)}));
}

void TweenMessage::removeMessage(platform::DisplayObject& object) {
    // The dispose flag is taken as it is on arrival; changing it during the delay has no effect on
    // this object.
    const auto remove = [&object, dispose = disposeOnRemoved] { object.removeFromParent(dispose); };
    if (_delayRemove == 0) {
        remove();
    } else {
        platform::mainClock().delayCall(platform::guarded(&object, remove), _delayRemove);
    }
}

// Messages removed earlier are no longer children, so the base class alone would not reach them.
void TweenMessage::dispose() {
    Control::dispose();
    // The messages are made once and kept to the end of this one.
    for (const auto& message : _messages) {
        message->dispose();
    }
}

} // namespace morvik
