/*
 * When a radio becomes selected, it deselects the other radios among its parent's children.
 */
#include "platform/kit/buttons/Radio.h"

namespace platform {

Radio::Radio() {
    addEventListener(Event::CHANGE, this, &Radio::deselectSiblings);
}

void Radio::deselectSiblings() {
    // A sibling deselected below runs this handler too and returns here, which ends the chain.
    if (!isSelected() || !parent()) {
        return;
    }
    for (const DisplayObjectPtr& sibling : std::vector(parent()->children())) {
        if (auto* radio = dynamic_cast<Radio*>(sibling.get()); radio && radio != this) {
            radio->setSelected(false);
        }
    }
}

} // namespace platform
