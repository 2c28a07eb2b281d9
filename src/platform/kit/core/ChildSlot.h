#pragma once

#include "platform/display/tree/Container.h"

namespace platform {

/// The place of one exchangeable child, such as a skin or an icon. The object may be shared with other owners:
/// it is never disposed here, and one that has moved to another parent is left there when it is replaced.
class ChildSlot {
public:
    enum class Layer { Back, Front };

    explicit ChildSlot(Container& owner, Layer layer = Layer::Front) : _owner(owner), _layer(layer) {}

    /// Shows `object`, or nothing. Tells whether that changed what is shown.
    bool show(DisplayObjectPtr object);

    const DisplayObjectPtr& object() const { return _object; }
    /// None also while another parent has the object.
    DisplayObject* get() const { return _object && _object->parent() == &_owner ? _object.get() : nullptr; }

private:
    Container& _owner;
    Layer _layer;
    DisplayObjectPtr _object;
};

} // namespace platform
