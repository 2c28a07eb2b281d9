/*
 * Stores the ends of a show and a hide animation along with their batch settings, and runs either
 * one through TweenUtils on demand. Both go through runBatch and share one output list, from which
 * the returned length is worked out.
 */
#include "morvik/display/animation/TweenInfoSet.h"

namespace morvik {

TweenInfoSet::TweenInfoSet(std::optional<TweenInfo> startFrom, TweenInfo startTo, std::optional<TweenInfo> endTo)
    : _startFrom(std::move(startFrom)), _startTo(std::move(startTo)), _endTo(std::move(endTo)) {}

TweenInfoSet& TweenInfoSet::setBatchDetails(TweenTargets targets, BatchType type, double startDuration,
                                            double endDuration, double delay, platform::AnimationClock* clock,
                                            bool includeDelay) {
    _targets = std::move(targets);
    _type = type;
    _startDuration = startDuration;
    _endDuration = endDuration;
    _delay = delay;
    _clock = clock;
    _includeDelay = includeDelay;
    return *this;
}

double TweenInfoSet::applyStartBatch() {
    return runBatch(_startDuration, _startFrom, _startTo);
}

double TweenInfoSet::applyEndBatch() {
    // No start values are applied, so the end batch sets out from whatever the properties hold at
    // that moment.
    return runBatch(_endDuration, std::nullopt, _endTo);
}

double TweenInfoSet::runBatch(double duration, const std::optional<TweenInfo>& from,
                              const std::optional<TweenInfo>& to) {
    // The batch appends to this list, so tweens of the previous one would otherwise be counted in
    // the length.
    _outputs.clear();
    TweenUtils::batchFromTo(_targets, _type, duration, from, to,
                            {.delay = _delay, .clock = _clock.get(), .outputs = &_outputs});
    return TweenUtils::getAllTotalTimeFromBatch(_type, _outputs, _includeDelay);
}

} // namespace morvik
