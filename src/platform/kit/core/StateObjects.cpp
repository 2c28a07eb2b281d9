/*
 * Picks the object for a state, making a selector's skins on first use and keeping them for the
 * next.
 */
#include "platform/kit/core/StateObjects.h"

namespace platform {

void StateObjects::setSelector(std::optional<SkinSelector> selector) {
    _selector = std::move(selector);
    // What the former selector made must not be shown again.
    _made = {};
}

DisplayObjectPtr StateObjects::resolve(ControlState state, bool isSelected) {
    if (!_selector) {
        return given.resolve(state, isSelected);
    }
    if (!_made.get(state, isSelected)) {
        _made.set(state, isSelected, _selector->makeSkin(state, isSelected));
    }
    return _made.get(state, isSelected);
}

} // namespace platform
