#include "platform/display/tree/Stage.h"

#include "platform/core/UncaughtErrors.h"

#include <algorithm>

namespace platform {

Stage::Stage(double width, double height) : _size{width, height} {
    _stage = this;
    _isAnnounced = true;
}

void Stage::broadcast(Event& event) {
    const ReleaseScope scope;
    std::erase_if(_audience, [this](const Ref<DisplayObject>& object) { return !object || object->stage() != this; });
    const std::size_t count = _audience.size(); // who joins during this event hears the next
    runHandler([&] { dispatchEvent(event); });
    for (std::size_t i = 0; i < std::min(count, _audience.size()); ++i) {
        if (DisplayObject* object = _audience[i].get(); object && object->stage() == this) {
            runHandler([&] { object->dispatchEvent(event); });
        }
    }
}

DisplayObject* Stage::hitTest(Point point) {
    if (!isVisible() || !isTouchable() || !Rectangle{0, 0, _size.width, _size.height}.contains(point)) {
        return nullptr;
    }
    DisplayObject* hit = Container::hitTest(point);
    return hit ? hit : this;
}

void Stage::addToAudience(DisplayObject& object) {
    if (&object != this && std::find(_audience.begin(), _audience.end(), &object) == _audience.end()) {
        _audience.emplace_back(&object);
    }
}

} // namespace platform
