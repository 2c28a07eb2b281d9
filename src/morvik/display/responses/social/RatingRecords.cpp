#include "morvik/display/responses/social/RatingRecords.h"

#include "morvik/util/device/DeviceUtils.h"
#include "platform/host/Clock.h"
#include "platform/host/Host.h"

#include <cmath>

namespace morvik {

bool RatingRecords::countVisit(int minVisitCount, int frequency, double lastShowWithinDays) {
    const double count = _visitCount.number() + 1;
    _visitCount.trySetValue(count);

    // The order matters: the last test starts the waiting time when it is first reached.
    if (_ratedVersion.value() == platform::Value(DeviceUtils::appVersion()) || count < minVisitCount ||
        !isLastRatingUnderThreshold() || hasLastShowRatingDateWithin(lastShowWithinDays)) {
        return false;
    }
    return std::fmod(count, frequency) == 0;
}

void RatingRecords::markShown() {
    _lastShowDate.trySetValue(platform::host().clock().now());
}

void RatingRecords::markCompleted(double ratio) {
    _lastRatingDate.trySetValue(platform::host().clock().now());
    _ratedVersion.trySetValue(DeviceUtils::appVersion());
    _lastRating.trySetValue(ratio);
}

} // namespace morvik
