/*
 * Adds pages, a scroll policy and pending requests to the motion of one axis. A request is only
 * stored at first, and serveRequest resolves it against the range known by then, so a page can be
 * asked for before the content has its size.
 */
#include "platform/kit/scroll/ScrollTrack.h"

#include <algorithm>

namespace platform {

namespace {

/// Content that is larger than its viewport by less than this is only so through rounding.
constexpr double LEAST_SCROLL_RANGE = 0.5;
/// A release at this many points a second turns the page however short the drag was.
constexpr double PAGE_FLICK_SPEED = 200;

} // namespace

bool ScrollTrack::canScroll() const {
    return policy == ScrollPolicy::On || (policy == ScrollPolicy::Auto && axis.maximum() > 0);
}

int ScrollTrack::pageCount() const {
    // Written as a negation so that a page length that is not a number also gives one page.
    if (!(pageLength() >= 1) || axis.maximum() == 0) {
        return 1;
    }
    // With pages of 400 and a maximum of 800.3 this gives 3 pages; without the allowance the 0.3
    // would add a fourth.
    return 1 + std::max(toInt32(std::ceil((axis.maximum() - LEAST_SCROLL_RANGE) / pageLength())), 0);
}

int ScrollTrack::pageAt(double position) const {
    const int last = pageCount() - 1;
    // The last page may be short: with pages of 400 and a maximum of 500, position 500 would round
    // to page 1 but is page 2.
    return position >= axis.maximum() ? last : std::clamp(toInt32(roundHalfUp(position / pageLength())), 0, last);
}

double ScrollTrack::positionOf(int page) const {
    return std::min(std::max(page, 0) * pageLength(), axis.maximum());
}

bool ScrollTrack::resize(double viewLength, double contentLength, bool keepsPage) {
    const double excess = contentLength - viewLength;
    const double maximum = excess >= LEAST_SCROLL_RANGE ? excess : 0;
    if (viewLength == _viewLength && maximum == axis.maximum()) {
        return false;
    }
    // Read before the lengths change, because both decide which page a position falls on.
    const int formerPage = pageAt(axis.destination());
    _viewLength = viewLength;
    axis.setMaximum(maximum);
    // Content under a finger stays with the finger.
    if (keepsPage && !axis.isDragged()) {
        axis.jumpTo(positionOf(formerPage));
    }
    return true;
}

void ScrollTrack::requestPosition(double position, double duration) {
    if (isGiven(position)) {
        _request = {position, std::nullopt, duration};
    }
}

void ScrollTrack::requestPage(int page, double duration) {
    _request = {0, std::max(page, 0), duration};
}

bool ScrollTrack::serveRequest(bool isAnimated) {
    const std::optional<Request> request = std::exchange(_request, std::nullopt);
    if (!request) {
        return false;
    }
    const double target =
        request->page ? positionOf(*request->page) : std::clamp(request->position, 0.0, axis.maximum());
    // Content that is just passing the target still gets a glide, which ends its motion there.
    if (target == axis.position() && !axis.isMoving()) {
        return false;
    }
    axis.glideTo(target, isAnimated ? request->duration : 0);
    return true;
}

void ScrollTrack::release(double time, bool snaps) {
    axis.release(time);
    if (!snaps) {
        return;
    }
    // With pages of 400, position 840 is 2.1 pages: a flick forward goes to page 3, a flick back
    // to page 2, and a slow release to the nearest, 2. From exactly 2.0 a flick still turns a
    // whole page, to 3 or 1.
    const double pages = axis.position() / pageLength();
    int target = pageAt(axis.position());
    if (axis.velocity() > PAGE_FLICK_SPEED) {
        target = toInt32(std::floor(pages) + 1);
    } else if (axis.velocity() < -PAGE_FLICK_SPEED) {
        target = toInt32(std::ceil(pages) - 1);
    }
    // A target before the first page or past the last is held within the range by positionOf.
    axis.springTo(positionOf(target));
}

} // namespace platform
