#pragma once

#include "morvik/display/animation/TweenUtils.h"

#include <optional>

namespace morvik {

/// The show and the hide animation of a list of targets. It does nothing until it has its batch details.
class TweenInfoSet {
public:
    TweenInfoSet(std::optional<TweenInfo> startFrom, TweenInfo startTo, std::optional<TweenInfo> endTo = {});

    const std::optional<TweenInfo>& startFrom() const { return _startFrom; }
    const TweenInfo& startTo() const { return _startTo; }
    const std::optional<TweenInfo>& endTo() const { return _endTo; }
    /// The tweens that the last batch started.
    const ClockTweens& outputs() const { return _outputs; }

    /// The durations are those of one target. Without a clock the batches run on the main clock.
    TweenInfoSet& setBatchDetails(TweenTargets targets, BatchType type, double startDuration, double endDuration,
                                  double delay = 0, platform::AnimationClock* clock = nullptr,
                                  bool includeDelay = true);

    // Each returns the seconds that its batch takes; an end batch without `endTo` takes none.
    double applyStartBatch();
    double applyEndBatch();

private:
    double runBatch(double duration, const std::optional<TweenInfo>& from, const std::optional<TweenInfo>& to);

    std::optional<TweenInfo> _startFrom;
    TweenInfo _startTo;
    std::optional<TweenInfo> _endTo;
    TweenTargets _targets;
    BatchType _type = BatchType::Normal;
    double _startDuration = 0;
    double _endDuration = 0;
    double _delay = 0;
    platform::Ref<platform::AnimationClock> _clock;
    bool _includeDelay = true;
    ClockTweens _outputs;
};

} // namespace morvik
