/*
 * Runs a second skin through the base class's replacing and filling code; initialisation adds it
 * after the background, so it lies above.
 */
#include "morvik/display/components/BaseSheet.h"

namespace morvik {

void BaseSheet::setForegroundSkin(platform::DisplayObjectPtr skin) {
    // Index 1 keeps it above a background; without one it is the lowest child.
    replaceSkin(_foregroundSkin, std::move(skin), backgroundSkin() ? 1 : 0);
}

void BaseSheet::initialize() {
    BaseComponent::initialize();
    if (_foregroundSkin) {
        addChild(_foregroundSkin);
    }
}

void BaseSheet::draw() {
    BaseComponent::draw();
    if (autoFillForegroundSkin && _foregroundSkin) {
        fillWith(*_foregroundSkin);
    }
}

} // namespace morvik
