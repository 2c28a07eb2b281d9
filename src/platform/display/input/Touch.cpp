/*
 * Converts a touch to an object's own coordinates, and climbs from its target through the parents
 * to test ancestry, so a touch without a target is on nothing.
 */
#include "platform/display/input/Touch.h"

#include "platform/display/tree/Container.h"

namespace platform {

Point Touch::location(const DisplayObject& space) const {
    return space.globalToLocal(globalPosition());
}

bool Touch::isTouching(const DisplayObject& object) const {
    const DisplayObject* touched = target.get();
    while (touched && touched != &object) {
        touched = touched->parent();
    }
    return touched != nullptr;
}

} // namespace platform
