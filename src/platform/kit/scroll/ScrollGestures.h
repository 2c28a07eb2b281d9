#pragma once

#include "platform/display/input/InputEvents.h"

#include <optional>

namespace platform {

class Scroller;
class ScrollTrack;

/// Turns the touches and the wheel over a scroller into motion. A touch belongs to the child under it until it has
/// moved far enough along an axis that scrolls, unless that child holds on to it.
class ScrollGestures : public virtual Object {
public:
    explicit ScrollGestures(Scroller& scroller);

    /// Lets go of the touch, if there is one, without a fling.
    void cancel();

private:
    void beginTouch(TouchEvent& event);
    void followTouch(TouchEvent& event);
    void moveTouch(const Touch& touch);
    void endTouch(double time);
    bool takeTouch(const Touch& touch) const;
    void turnWheel(WheelEvent& event);
    void turnPage(ScrollTrack& track, double notches);

    Scroller& _scroller;
    std::optional<int> _touchId;
    Point _touchStart;
    double _wheelRemainder = 0;
};

} // namespace platform
