#pragma once

#include "platform/kit/core/SkinSelector.h"

#include <optional>

namespace platform {

/// The display objects for the states of a control: made by a selector where there is one, else given ready-made.
class StateObjects {
public:
    StateMap<DisplayObjectPtr> given;

    void setSelector(std::optional<SkinSelector> selector);

    DisplayObjectPtr resolve(ControlState state, bool isSelected);

private:
    std::optional<SkinSelector> _selector;
    StateMap<DisplayObjectPtr> _made;
};

} // namespace platform
