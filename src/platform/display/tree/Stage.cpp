/*
 * Sends events to the stage and its registered listeners, and keeps touches within the stage's
 * rectangle.
 */
#include "platform/display/tree/Stage.h"

#include "platform/core/UncaughtErrors.h"

#include <algorithm>

namespace platform {

Stage::Stage(double width, double height) : _size{width, height} {
    // The root is its own stage and counts as announced from the start.
    _stage = this;
    _isAnnounced = true;
}

void Stage::broadcast(Event& event) {
    const ReleaseScope scope;
    _audience.removeIf([this](const Ref<DisplayObject>& object) { return object->stage() != this; });
    runHandler([&] { dispatchEvent(event); });
    // Who joins during this event hears the next.
    _audience.walk([this, &event](const Ref<DisplayObject>& object) {
        // Checked again, as an earlier handler may have taken the object off the stage.
        if (object->stage() == this) {
            runHandler([&] { object->dispatchEvent(event); });
        }
    });
}

DisplayObject* Stage::hitTest(Point point) {
    if (!isVisible() || !isTouchable() || !Rectangle{0, 0, _size.width, _size.height}.contains(point)) {
        return nullptr;
    }
    DisplayObject* hit = Container::hitTest(point);
    return hit ? hit : this;
}

void Stage::addToAudience(DisplayObject& object) {
    const auto& entries = _audience.entries();
    // The stage is left out because `broadcast` dispatches on it directly; a second entry would
    // hear each event twice.
    if (&object != this && std::find(entries.begin(), entries.end(), &object) == entries.end()) {
        _audience.add(Ref<DisplayObject>(&object));
    }
}

} // namespace platform
