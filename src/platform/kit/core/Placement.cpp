/*
 * Measures, sizes and places objects for layouts, with their scale counted in. Controls take part
 * through their preferred and allotted sizes, other display objects through their bounds and
 * setters. Measuring or allotting validates a control on the spot, so the result is current.
 */
#include "platform/kit/core/Placement.h"

#include "platform/core/LiveList.h"
#include "platform/kit/core/Control.h"

#include <algorithm>

namespace platform {

Size measureObject(DisplayObject& object) {
    if (auto* stylable = dynamic_cast<Stylable*>(&object)) {
        stylable->validate();
    }
    if (const auto* control = dynamic_cast<const Control*>(&object)) {
        const Size size = control->preferredSize();
        return {size.width * control->scaleX(), size.height * control->scaleY()};
    }
    const Rectangle bounds = object.bounds();
    return {bounds.width, bounds.height};
}

void placeObject(DisplayObject& object, double x, double y) {
    object.setPosition(x, y);
    // A control's pivot is left out, so that it can be nudged for feedback without moving its place.
    if (!dynamic_cast<const Control*>(&object)) {
        // The bounds tell how far the corner lies from the position: for x = 10 and bounds.x = 4
        // the object moves to 16.
        const Rectangle bounds = object.bounds();
        object.setPosition(x - (bounds.x - x), y - (bounds.y - y));
    }
}

void allotObject(DisplayObject& object, double width, double height) {
    if (auto* control = dynamic_cast<Control*>(&object)) {
        // An allotment is unscaled: 200 at a scale of 2 allots 100. Not-a-number stays so.
        control->allot(width / control->scaleX(), height / control->scaleY());
        control->validate();
        return;
    }
    if (isGiven(width)) {
        object.setWidth(width);
    }
    if (isGiven(height)) {
        object.setHeight(height);
    }
}

void fitObject(DisplayObject& object, const Rectangle& area) {
    // Sized first, because placing reads the bounds of a plain object.
    allotObject(object, std::max(area.width, 0.0), std::max(area.height, 0.0));
    placeObject(object, area.x, area.y);
}

Size measureRow(const std::vector<DisplayObjectPtr>& objects, double gap) {
    // Starts one gap short, as each object adds one: widths 30 and 40 with a gap of 10 give -10 +
    // 40 + 50 = 80.
    Size total{objects.empty() ? 0 : -gap, 0};
    walk(objects, [&](const DisplayObjectPtr& object) {
        const Size size = measureObject(*object);
        total = {total.width + gap + size.width, std::max(total.height, size.height)};
    });
    return total;
}

void placeRow(const std::vector<DisplayObjectPtr>& objects, double gap, Point start) {
    walk(objects, [&](const DisplayObjectPtr& object) {
        const Size size = measureObject(*object);
        placeObject(*object, start.x, start.y - size.height / 2);
        start.x += size.width + gap;
    });
}

} // namespace platform
