/*
 * Keeps a background skin at the bottom of a control's children and stores its paddings. A skin
 * set before initialize only waits in its slot; from then on replaceSkin adds it at once. Changes
 * invalidate the control, and draw stretches the background to the control's size if
 * autoFillBackgroundSkin is set.
 */
#include "morvik/display/components/BaseComponent.h"

namespace morvik {

void BaseComponent::setBackgroundSkin(platform::DisplayObjectPtr skin) {
    replaceSkin(_backgroundSkin, std::move(skin), 0);
}

double BaseComponent::padding() const {
    const double top = _paddings.top;
    // Sides of 4, 4, 4 and 8 have no common padding and give not-a-number.
    return _paddings == Insets{top, top, top, top} ? top : platform::NOT_A_NUMBER;
}

void BaseComponent::setPadding(double padding) {
    setTopPadding(padding);
    setLeftPadding(padding);
    setBottomPadding(padding);
    setRightPadding(padding);
}

void BaseComponent::initialize() {
    Control::initialize();
    _showsSkins = true;
    if (_backgroundSkin) {
        addChildAt(_backgroundSkin, 0);
    }
}

void BaseComponent::draw() {
    Control::draw();
    if (autoFillBackgroundSkin && _backgroundSkin) {
        fillWith(*_backgroundSkin);
    }
}

void BaseComponent::replaceSkin(platform::DisplayObjectPtr& slot, platform::DisplayObjectPtr skin, int index) {
    // Setting the current skin again must leave it in place rather than remove and re-add it.
    if (skin == slot) {
        return;
    }
    if (slot) {
        slot->removeFromParent(true);
    }
    slot = std::move(skin);
    if (slot && _showsSkins) {
        addChildAt(slot, index);
    }
    invalidate();
}

void BaseComponent::fillWith(platform::DisplayObject& skin) const {
    skin.setSize(width(), height());
    skin.setPosition(0, 0);
}

void BaseComponent::changePadding(double& side, double padding) {
    if (side != padding) {
        side = padding;
        invalidate();
    }
}

} // namespace morvik
