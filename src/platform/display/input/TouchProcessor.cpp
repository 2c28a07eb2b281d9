/*
 * Works through the queued reports in order, once per advance, and stamps each touch with the
 * running time. A beginning touch is hit-tested and joins the list of those that are down. Later
 * reports find it there by id and go to the same target wherever they now lie, until the end
 * removes it. The hovering mouse has a touch of its own, which is hit-tested anew for each report.
 */
#include "platform/display/input/TouchProcessor.h"

#include "platform/core/UncaughtErrors.h"
#include "platform/display/input/InputEvents.h"
#include "platform/display/tree/Stage.h"

#include <algorithm>

namespace platform {

namespace {

// A touch this soon after the last one, and this near to it, continues its count of taps.
constexpr double MULTITAP_SECONDS = 0.3;
constexpr double MULTITAP_DISTANCE = 25;

} // namespace

void TouchProcessor::queue(int id, TouchPhase phase, Point position) {
    _queue.push_back({id, phase, position});
}

void TouchProcessor::advance(double seconds) {
    _time += seconds;
    // By index and by value: a handler may stop the engine, which empties the queue.
    for (std::size_t i = 0; i < _queue.size(); ++i) {
        process(Report(_queue[i]));
    }
    _queue.clear();
}

void TouchProcessor::cancelAll() {
    _queue.clear();
    // Each round takes a touch off the list before its event goes out, so the list shrinks
    // whatever the handlers do with the event.
    while (!_down.empty()) {
        follow({_down.back().id, TouchPhase::Ended, _down.back().globalPosition()}, true);
    }
}

void TouchProcessor::process(const Report& report) {
    if (report.phase == TouchPhase::Hover) {
        hover(report);
    } else if (report.phase == TouchPhase::Began) {
        follow({report.id, TouchPhase::Ended, report.position}, true); // in case its last release was lost
        begin(report);
    } else {
        follow(report, false);
    }
}

void TouchProcessor::hover(const Report& report) {
    // Held by reference, so that the object just left can still be told after the target has
    // changed.
    const Ref<DisplayObject> former = _hover.target;
    moveTouch(_hover, report);
    _hover.target = _stage.hitTest(report.position);
    if (former != _hover.target.get()) {
        send(_hover, former.get());
    }
    send(_hover, _hover.target.get());
}

void TouchProcessor::begin(const Report& report) {
    // The position is filled in before `moveTouch`, which then stores it as the previous one too:
    // a new touch starts without movement.
    Touch touch{.globalX = report.position.x, .globalY = report.position.y, .target = _stage.hitTest(report.position)};
    // A finger refused here never joins `_down`, so its later reports are ignored as well.
    if (!touch.target || (!_down.empty() && !isMultitouchEnabled)) {
        return;
    }
    moveTouch(touch, report);
    // Each tap is compared with the one before, not with the first: taps in one place at 1.0, 1.2
    // and 1.4 seconds count 1, 2 and 3.
    const bool followsTap = _time - _lastTap.timestamp <= MULTITAP_SECONDS &&
                            (report.position - _lastTap.globalPosition()).length() <= MULTITAP_DISTANCE;
    touch.tapCount = followsTap ? _lastTap.tapCount + 1 : 1;
    _lastTap = touch;
    _down.push_back(touch);
    send(touch, touch.target.get());
}

void TouchProcessor::follow(const Report& report, bool isCancelled) {
    const auto held =
        std::find_if(_down.begin(), _down.end(), [&](const Touch& touch) { return touch.id == report.id; });
    if (held == _down.end()) {
        return;
    }
    moveTouch(*held, report);
    held->isCancelled = isCancelled;
    // An object that has left the stage can no longer be the target, so the stage itself takes
    // over the rest of the touch.
    if (!held->target || !held->target->stage()) {
        held->target = &_stage;
    }
    // Handlers may change `_down`, so the event refers to a copy. An ended touch is erased before
    // it is sent, so that a handler calling `cancelAll` does not end it twice.
    const Touch touch = *held;
    if (report.phase == TouchPhase::Ended) {
        _down.erase(held);
    }
    send(touch, touch.target.get());
}

void TouchProcessor::moveTouch(Touch& touch, const Report& report) const {
    touch.id = report.id;
    touch.phase = report.phase;
    touch.previousGlobalX = std::exchange(touch.globalX, report.position.x);
    touch.previousGlobalY = std::exchange(touch.globalY, report.position.y);
    touch.timestamp = _time;
}

void TouchProcessor::send(const Touch& touch, DisplayObject* receiver) {
    if (receiver) {
        runHandler([&] { receiver->dispatchEvent(TouchEvent(touch)); });
    }
}

} // namespace platform
