/*
 * Lets a listener ask whether an event's touch concerns an object; an absent phase or a negative
 * id matches anything.
 */
#include "platform/display/input/InputEvents.h"

namespace platform {

const Touch* TouchEvent::touch(const DisplayObject& object, std::optional<TouchPhase> phase, int id) const {
    const bool matches = (!phase || _touch.phase == *phase) && (id < 0 || _touch.id == id) && _touch.isTouching(object);
    return matches ? &_touch : nullptr;
}

} // namespace platform
