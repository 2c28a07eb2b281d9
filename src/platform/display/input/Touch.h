#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Ref.h"

namespace platform {

class DisplayObject;

/// Only a mouse hovers.
enum class TouchPhase { Hover, Began, Moved, Stationary, Ended };

/// One finger, or the mouse. From `Began` to `Ended` it stays with the object that it began on.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;
    double globalX = 0; // stage points
    double globalY = 0;
    double previousGlobalX = 0;
    double previousGlobalY = 0;
    double timestamp = 0; // seconds of the display engine's running time
    int tapCount = 0;
    /// Ended by the system (the application lost the focus) and not by the player.
    bool isCancelled = false;
    Ref<DisplayObject> target;

    Point globalPosition() const { return {globalX, globalY}; }
    Point location(const DisplayObject& space) const;

    /// Whether the touch is on `object` or on one of its descendants.
    bool isTouching(const DisplayObject& object) const;
};

} // namespace platform
