#pragma once

#include "morvik/data/records/DateRecord.h"

#include <string_view>

namespace morvik {

/// What is remembered of visits, prompts and ratings, and the rule that follows from it. Its writes lie on the way
/// out of a game and of a box, so none of them throws.
class RatingRecords {
public:
    static constexpr std::string_view RECORD_NAME = "RatingData";
    /// A rating of at least this share of the stars counts as a good one.
    static constexpr double THRESHOLD_RATIO = 0.5;

    /// Counts a visit, and tells whether to ask for a rating on this one.
    bool countVisit(int minVisitCount, int frequency, double lastShowWithinDays);
    bool isLastRatingUnderThreshold() { return _lastRating.number() < THRESHOLD_RATIO; }
    /// Before any showing, the time counts from the first call.
    bool hasLastShowRatingDateWithin(double days) { return _lastShowDate.spanDays() <= days; }

    void markShown();
    void markCompleted(double ratio);

private:
    BaseRecord _visitCount{RECORD_NAME, "Count Visit", 0};
    BaseRecord _ratedVersion{RECORD_NAME, "App Version", ""};
    BaseRecord _lastRating{RECORD_NAME, "Last Sumbit Rating", 0};
    DateRecord _lastRatingDate{RECORD_NAME, "Last Sumbit Rating Date"};
    DateRecord _lastShowDate{RECORD_NAME, "Last Show Rating Date"};
};

} // namespace morvik
