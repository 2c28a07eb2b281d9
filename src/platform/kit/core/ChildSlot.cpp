/*
 * Swaps the object that a slot shows as a child of its owner.
 */
#include "platform/kit/core/ChildSlot.h"

namespace platform {

bool ChildSlot::show(DisplayObjectPtr object) {
    const bool changes = object.get() != get();
    if (_object && _object != object) {
        _owner.removeChild(*_object);
    }
    _object = std::move(object);
    // This also takes back the same object after it has moved to another parent.
    if (_object && !get()) {
        _owner.addChildAt(_object, _layer == Layer::Back ? 0 : _owner.numChildren());
    }
    return changes;
}

} // namespace platform
