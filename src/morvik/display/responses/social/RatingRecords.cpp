#include "morvik/display/responses/social/RatingRecords.h"

#include "morvik/util/device/DeviceUtils.h"

#include <cmath>

namespace morvik {

bool RatingRecords::countVisit(int minVisitCount, int frequency, double lastShowWithinDays) {
    const double count = _visitCount.number() + 1;
    _visitCount.setValue(count);

    // The order matters: the last test starts the waiting time when it is first reached.
    if (_ratedVersion.value() == platform::Value(DeviceUtils::appVersion()) || count < minVisitCount ||
        !isLastRatingUnderThreshold() || hasLastShowRatingDateWithin(lastShowWithinDays)) {
        return false;
    }
    return std::fmod(count, frequency) == 0;
}

void RatingRecords::markCompleted(double ratio) {
    _lastRatingDate.setToday();
    _ratedVersion.setValue(DeviceUtils::appVersion());
    _lastRating.setValue(ratio);
}

} // namespace morvik
