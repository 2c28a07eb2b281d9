/*
 * Keeps a button's selection and announces its changes.
 */
#include "platform/kit/buttons/ToggleButton.h"

namespace platform {

void ToggleButton::setSelected(bool isSelected) {
    if (change(_isSelected, isSelected)) {
        dispatchEventWith(Event::CHANGE);
    }
}

void ToggleButton::trigger() {
    const ReleaseScope scope;
    // The handlers come first, as they may change what selectionAfterTap returns.
    Button::trigger();
    setSelected(selectionAfterTap());
}

std::string_view ToggleButton::currentLabel() const {
    // While disabled, the choice falls to the plain button, which prefers its disabled label.
    return _isSelected && _selectedLabel && isEnabled() ? *_selectedLabel : Button::currentLabel();
}

} // namespace platform
