/*
 * Builds clock tweens from property maps and starts them in batches. Applying start values and
 * making tweens both look properties up by name and resolve relative values against what the
 * target holds at that moment. A normal batch launches the tween of each target, while a sequence
 * launches the first and chains the rest through nextTween. The timing and progress helpers follow
 * those same chains from the list of launched tweens.
 */
#include "morvik/display/animation/TweenUtils.h"

#include "platform/core/Callback.h"
#include "platform/core/Geometry.h"
#include "platform/core/LiveList.h"
#include "platform/core/Log.h"
#include "platform/kit/core/Stylable.h"

#include <algorithm>

namespace morvik {
namespace {

constexpr std::string_view UNSUPPORTED_BATCH = "Not supported yet";

platform::Property requireProperty(platform::Object& target, const std::string& name) {
    const platform::Property property = target.property(name);
    if (!property) {
        throw platform::Error("[Morvik] Need an object with property " + name + ".");
    }
    return property;
}

platform::Point requirePosition(platform::Object& target) {
    const platform::Property x = target.property("x");
    const platform::Property y = target.property("y");
    if (!x || !y) {
        throw platform::Error("[Morvik] Need an object with property x / y.");
    }
    return {x.get(), y.get()};
}

void launch(const ClockTweenPtr& tween, const BatchOptions& options) {
    if (options.delay > 0) {
        tween->setDelay(options.delay);
    }
    (options.clock ? *options.clock : platform::mainClock()).add(tween);
    if (options.outputs) {
        // Only launched tweens are recorded, so a sequence leaves just its first one here and the
        // rest are found through nextTween.
        options.outputs->push_back(tween);
    }
}

ClockTweens tweenPerTarget(const ClockTweens& batchOutputs) {
    // A single output is either a lone tween or the head of a sequence, and following nextTween
    // suits both. Several outputs come from a normal batch, which has no chains.
    if (batchOutputs.size() != 1) {
        return batchOutputs;
    }
    ClockTweens chain;
    for (ClockTweenPtr tween = batchOutputs.front(); tween; tween = tween->nextTween) {
        chain.push_back(tween);
    }
    return chain;
}

void attachProgress(platform::ClockTween& tween, platform::Object& target, const TweenProgress& progress) {
    const auto attach = [&target](platform::Callback<void()>& slot, const TweenProgress::Callback& callback) {
        if (callback) {
            slot = platform::guarded(&target, [&target, callback] { callback(target); });
        }
    };
    attach(tween.onStart, progress.onStart);
    attach(tween.onRepeat, progress.onRepeat);
    attach(tween.onUpdate, progress.onUpdate);
    attach(tween.onComplete, progress.onComplete);
    // Without a value, the delay set at launch stays. With one, every tween that gets this
    // progress takes it, later links of a sequence included.
    if (progress.delay) {
        tween.setDelay(*progress.delay);
    }
    if (progress.repeatCount) {
        tween.setRepeatCount(*progress.repeatCount);
    }
}

} // namespace

ClockTweenPtr TweenUtils::fromTo(platform::Object& target, double duration, const std::optional<TweenInfo>& from,
                                 const std::optional<TweenInfo>& to) {
    // Must come before the tween is made: with y at 100, a start of 50 and an end of "+=20" lead
    // to 70, not 120.
    if (from) {
        applyProperties(target, from->vars);
    }
    return to ? tweenProperties(target, duration, to->vars, to->transitionType) : nullptr;
}

void TweenUtils::from(platform::Object& target, const TweenInfo& from) {
    applyProperties(target, from.vars);
}

ClockTweenPtr TweenUtils::to(platform::Object& target, double duration, const TweenInfo& to) {
    return tweenProperties(target, duration, to.vars, to.transitionType);
}

ClockTweenPtr TweenUtils::batchFromTo(const TweenTargets& targets, BatchType type, double duration,
                                      const std::optional<TweenInfo>& from, const std::optional<TweenInfo>& to,
                                      const BatchOptions& options) {
    ClockTweenPtr previous;
    // A start value may dispatch, and its handler may give the batch other targets.
    platform::walk(targets, [&](const platform::Ref<platform::Object>& target) {
        // Runs for all targets right away, even in a sequence, so later targets take their start
        // values and fix their end values before their own turn comes.
        const ClockTweenPtr tween = fromTo(*target, duration, from, to);
        if (!tween) {
            return;
        }
        if (type == BatchType::Start) {
            platform::logLine(UNSUPPORTED_BATCH);
        } else if (type == BatchType::Sequence && previous) {
            // For targets A, B and C only A is launched. B hangs on A and C on B, and the delay of
            // the options applies to A alone.
            previous->nextTween = tween;
        } else {
            launch(tween, options);
        }
        previous = tween;
    });
    return previous;
}

void TweenUtils::forEachTweenProgress(const TweenTargets& targets, const ClockTweens& batchOutputs,
                                      const TweenProgress& progress) {
    const ClockTweens tweens = tweenPerTarget(batchOutputs);
    auto tween = tweens.begin();
    for (const auto& target : targets) {
        // A target that is gone uses up no tween, as the batch made none for it: of A, a gone one
        // and C, C gets the second tween.
        if (target && tween != tweens.end()) {
            attachProgress(**tween++, *target, progress);
        }
    }
}

ClockTweenPtr TweenUtils::getLastTween(ClockTweenPtr tween) {
    while (tween && tween->nextTween) {
        tween = tween->nextTween;
    }
    return tween;
}

double TweenUtils::getAllTotalTimeFromBatch(BatchType type, const ClockTweens& tweens, bool includeDelay) {
    if (type == BatchType::Start) {
        platform::logLine(UNSUPPORTED_BATCH);
        return 0;
    }
    // The first tween is enough, since getAllTotalTime adds up its whole chain. Tweens with total
    // times of 1 and 2 seconds give 3 in a sequence, but 2 in a normal batch, where they overlap.
    if (type == BatchType::Sequence) {
        return tweens.empty() ? 0 : getAllTotalTime(*tweens.front(), includeDelay);
    }
    double longest = 0;
    for (const ClockTweenPtr& tween : tweens) {
        longest = std::max(longest, getAllTotalTime(*tween, includeDelay));
    }
    return longest;
}

double TweenUtils::getAllTotalTime(const platform::ClockTween& tween, bool includeDelay) {
    double total = 0;
    for (const platform::ClockTween* link = &tween; link; link = link->nextTween.get()) {
        total += link->totalTime();
    }
    return includeDelay ? total + tween.delay() : total;
}

void TweenUtils::applyProperties(platform::Object& target, const TweenVars& vars) {
    // Over the caller's values, which its holders (tween sets, notices) keep fixed once they are made.
    for (const auto& [name, value] : vars) {
        // Names come in map order, so when one is missing, those sorted before it have already
        // been set by the time this throws.
        const platform::Property property = requireProperty(target, name);
        property.set(value.resolve(property.get()));
    }
    if (auto* control = dynamic_cast<platform::Stylable*>(&target)) {
        control->validate();
    }
}

ClockTweenPtr TweenUtils::tweenProperties(platform::Object& target, double duration, const TweenVars& vars,
                                          std::string_view transition) {
    auto tween = platform::create<platform::ClockTween>(target, duration, transition);
    for (const auto& [name, value] : vars) {
        // The end value is fixed here, not when the tween starts: at x 5, "+=10" aims for 15 even
        // if x changes during a delay.
        tween->animate(name, value.resolve(requireProperty(target, name).get()));
    }
    return tween;
}

ClockTweenPtr TweenUtils::tweenMoveTo(platform::Object& target, double duration, double toX, double toY,
                                      std::string_view transition) {
    requirePosition(target);
    return tweenProperties(target, duration, {{"x", toX}, {"y", toY}}, transition);
}

ClockTweenPtr TweenUtils::tweenOffset(platform::Object& target, double time, double offsetX, double offsetY,
                                      std::string_view transition) {
    const platform::Point position = requirePosition(target);
    return tweenMoveTo(target, time, position.x + offsetX, position.y + offsetY, transition);
}

} // namespace morvik
