/*
 * Turns touches and wheel turns into motion of a scroller's tracks. A touch is noted in beginTouch
 * and followed on the stage, and it drags a track only once takeTouch has won it from the controls
 * around it. The end of the touch releases the dragged tracks. The wheel skips all this and places
 * requests on a track, which the scroller then serves.
 */
#include "platform/kit/scroll/ScrollGestures.h"

#include "platform/display/tree/Stage.h"
#include "platform/kit/scroll/Scroller.h"

namespace platform {

namespace {

/// A touch that moves less than this is still a tap.
constexpr double DRAG_THRESHOLD = 8;
/// A touch on content that moves faster than this catches it, and presses nothing.
constexpr double CATCH_SPEED = 80;
constexpr double ONE_FRAME = 1.0 / 60;
constexpr double WHEEL_GLIDE_SECONDS = 0.2;

} // namespace

ScrollGestures::ScrollGestures(Scroller& scroller) : _scroller(scroller) {
    scroller.addEventListener(TouchEvent::TOUCH, this, &ScrollGestures::beginTouch);
    scroller.addEventListener(WheelEvent::WHEEL, this, &ScrollGestures::turnWheel);
}

void ScrollGestures::cancel() {
    // An infinite time makes every sample of the drag too old to count, so the axis is released
    // with no speed.
    endTouch(INFINITE);
}

void ScrollGestures::beginTouch(TouchEvent& event) {
    const Touch* touch = event.touch(_scroller, TouchPhase::Began);
    // One touch at a time: while _touchId is set, further fingers are ignored.
    if (!touch || _touchId || !_scroller.isEnabled() || !_scroller.stage()) {
        return;
    }
    _touchId = touch->id;
    _touchStart = touch->location(_scroller);
    // On the stage, because the row under the finger may be replaced in the middle of a drag.
    _scroller.stage()->addEventListener(TouchEvent::TOUCH, this, &ScrollGestures::followTouch);

    for (ScrollTrack* track : _scroller.tracks()) {
        // takeTouch comes last, here and in moveTouch, because it cancels the touches of other
        // controls and must not run unless the drag will begin.
        if (track->canScroll() && std::abs(track->axis.velocity()) > CATCH_SPEED && takeTouch(*touch)) {
            track->axis.beginDrag(track->along(_touchStart), touch->timestamp);
        }
    }
}

void ScrollGestures::followTouch(TouchEvent& event) {
    const Touch* touch = _touchId && _scroller.stage() ? event.touch(*_scroller.stage(), {}, *_touchId) : nullptr;
    if (touch && touch->phase == TouchPhase::Moved) {
        moveTouch(*touch);
    } else if (touch && touch->phase == TouchPhase::Ended) {
        // NOLINTNEXTLINE(bugprone-narrowing-conversions): clang-tidy 14 takes infinity for an overflow
        endTouch(touch->isCancelled ? INFINITE : touch->timestamp);
    }
}

void ScrollGestures::moveTouch(const Touch& touch) {
    const Point point = touch.location(_scroller);
    const Point moved = point - _touchStart;
    for (ScrollTrack* track : _scroller.tracks()) {
        const double distance = std::abs(track->along(moved));
        // The move may lean up to twice as far across as along: 10 along and 15 across starts a
        // drag, 10 along and 30 across does not.
        const bool isMeant = distance > DRAG_THRESHOLD && 2 * distance > std::abs(track->across(moved));
        if (!track->axis.isDragged() && track->canScroll() && isMeant && takeTouch(touch)) {
            // The drag starts where the threshold was crossed, so the content does not jump: after
            // a move of 10 points it has followed by 2.
            const double start = track->along(_touchStart) + std::copysign(DRAG_THRESHOLD, track->along(moved));
            // Dated one frame back, so that even a flick with a single move has a time span to
            // take its speed from.
            track->axis.beginDrag(start, touch.timestamp - ONE_FRAME);
        }
        if (track->axis.isDragged()) {
            track->axis.drag(track->along(point), touch.timestamp);
        }
    }
    if (_scroller.holdsTouch()) {
        _scroller.noteMotion();
    }
}

void ScrollGestures::endTouch(double time) {
    _touchId.reset();
    if (Stage* stage = _scroller.stage()) {
        stage->removeEventListener(TouchEvent::TOUCH, this, &ScrollGestures::followTouch);
    }
    if (!_scroller.holdsTouch()) {
        return;
    }
    for (ScrollTrack* track : _scroller.tracks()) {
        if (track->axis.isDragged()) {
            track->release(time, _scroller.snapToPages());
        }
    }
    _scroller.dispatchEventWith(Scroller::END_INTERACTION);
}

// Asks all controls from the touched object up to the root, those around the scroller included.
// One that holds the touch refuses it, and since nothing is cancelled until all have been asked, a
// refusal leaves every control as it was.
bool ScrollGestures::takeTouch(const Touch& touch) const {
    std::vector<Control*> rivals;
    for (DisplayObject* object = touch.target.get(); object; object = object->parent()) {
        if (auto* control = dynamic_cast<Control*>(object); control && control != &_scroller) {
            if (control->holdsTouch()) {
                return false;
            }
            rivals.push_back(control);
        }
    }
    for (Control* rival : rivals) {
        rival->cancelTouch();
    }
    return true;
}

void ScrollGestures::turnWheel(WheelEvent& event) {
    const auto [horizontal, vertical] = _scroller.tracks();
    // A track whose policy is On can be dragged even without a range, but the wheel has nothing to
    // move there.
    const auto takesWheel = [](const ScrollTrack* track) { return track->canScroll() && track->axis.maximum() > 0; };
    const Point turn = event.notches();
    const bool isSideways = std::abs(turn.x) > std::abs(turn.y);
    // A plain wheel also moves content that only scrolls sideways.
    ScrollTrack* track = isSideways || !takesWheel(vertical) ? horizontal : vertical;
    // Returning before stopPropagation leaves the turn to a scroller further out.
    if (!takesWheel(track) || !_scroller.isEnabled() || _scroller.holdsTouch()) {
        return;
    }
    event.stopPropagation();
    const double notches = isSideways ? turn.x : turn.y;
    if (_scroller.snapToPages()) {
        turnPage(*track, notches);
    } else {
        // Counted from where a running glide will end, so quick turns add up: with a step of 50, a
        // second notch during the glide to 50 aims at 100.
        track->requestPosition(track->axis.destination() + notches * track->step, WHEEL_GLIDE_SECONDS);
    }
    _scroller.serveRequests();
}

void ScrollGestures::turnPage(ScrollTrack& track, double notches) {
    // A touch pad sends a stream of small turns, which must not race through the pages.
    const bool isBusy = std::abs(track.axis.destination() - track.axis.position()) > track.pageLength() / 4;
    _wheelRemainder = isBusy ? 0 : _wheelRemainder + notches;
    // Four turns of 0.25 make one page, and a single turn of 3 notches also makes just one.
    if (std::abs(_wheelRemainder) >= 1) {
        track.requestPage(track.page() + (_wheelRemainder > 0 ? 1 : -1), Scroller::PAGE_DURATION);
        _wheelRemainder = 0;
    }
}

} // namespace platform
