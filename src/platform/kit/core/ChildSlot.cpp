#include "platform/kit/core/ChildSlot.h"

namespace platform {

void ChildSlot::show(DisplayObjectPtr object) {
    if (_object && _object != object) {
        _owner.removeChild(*_object);
    }
    _object = std::move(object);
    if (_object && !get()) {
        _owner.addChildAt(_object, _layer == Layer::Back ? 0 : _owner.numChildren());
    }
}

} // namespace platform
