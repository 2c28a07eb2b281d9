#pragma once

#include "morvik/display/animation/TweenInfo.h"
#include "platform/core/Callback.h"
#include "platform/core/Ref.h"
#include "platform/display/animation/AnimationClock.h"
#include "platform/display/animation/ClockTween.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace morvik {

using ClockTweenPtr = std::shared_ptr<platform::ClockTween>;
using ClockTweens = std::vector<ClockTweenPtr>;

/// The objects of a batch. One that is gone by the time the batch runs is left out.
using TweenTargets = std::vector<platform::Ref<platform::Object>>;

enum class BatchType {
    /// All targets together.
    Normal,
    /// Each target when the one before has finished.
    Sequence,
    /// Reserved: such a batch applies its start values and logs that it is not supported.
    Start,
};

struct BatchOptions {
    double delay = 0;
    /// The main clock when none.
    platform::AnimationClock* clock = nullptr;
    /// Receives the tweens that were started: all of a normal batch, the first of a sequence.
    ClockTweens* outputs = nullptr;
};

/// What every tween of a batch is given. Each callback is called with the target of its tween.
struct TweenProgress {
    using Callback = platform::Callback<void(platform::Object& target)>;

    Callback onStart;
    Callback onRepeat;
    Callback onUpdate;
    Callback onComplete;
    std::optional<double> delay;
    std::optional<int> repeatCount;
};

/// Turns `TweenInfo`s into tweens. Only `batchFromTo` puts them on a clock.
/// A property that the target lacks is an error.
class TweenUtils {
public:
    TweenUtils() = delete;

    /// Applies `from` at once, so relative values of `to` count from there. None without `to`.
    static ClockTweenPtr fromTo(platform::Object& target, double duration, const std::optional<TweenInfo>& from = {},
                                const std::optional<TweenInfo>& to = {});
    static void from(platform::Object& target, const TweenInfo& from);
    static ClockTweenPtr to(platform::Object& target, double duration, const TweenInfo& to);

    /// Returns the tween of the last target. Without `to` it only applies the start values.
    static ClockTweenPtr batchFromTo(const TweenTargets& targets, BatchType type, double duration,
                                     const std::optional<TweenInfo>& from = {}, const std::optional<TweenInfo>& to = {},
                                     const BatchOptions& options = {});
    static void forEachTweenProgress(const TweenTargets& targets, const ClockTweens& batchOutputs,
                                     const TweenProgress& progress);

    static ClockTweenPtr getLastTween(ClockTweenPtr tween);
    static double getAllTotalTimeFromBatch(BatchType type, const ClockTweens& tweens, bool includeDelay = false);
    /// Of a tween and those chained to it. Only the first one's delay can count.
    static double getAllTotalTime(const platform::ClockTween& tween, bool includeDelay = false);

    /// A control is validated afterwards, so that a tween finds it laid out.
    static void applyProperties(platform::Object& target, const TweenVars& vars);
    static ClockTweenPtr tweenProperties(platform::Object& target, double duration, const TweenVars& vars,
                                         std::string_view transition = TweenInfo::DEFAULT_TRANSITION);
    static ClockTweenPtr tweenMoveTo(platform::Object& target, double duration, double toX, double toY,
                                     std::string_view transition = TweenInfo::DEFAULT_TRANSITION);
    static ClockTweenPtr tweenOffset(platform::Object& target, double time, double offsetX, double offsetY,
                                     std::string_view transition = TweenInfo::DEFAULT_TRANSITION);
};

} // namespace morvik
