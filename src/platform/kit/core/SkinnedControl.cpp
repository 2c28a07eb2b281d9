/*
 * Keeps a background behind padded content: a draw shows the skin of the current state, asks for
 * the larger of the padded content and the recorded skin size, then stretches the skin over the
 * final size.
 */
#include "platform/kit/core/SkinnedControl.h"

#include <algorithm>

namespace platform {

void SkinnedControl::setBackgroundSkin(DisplayObjectPtr skin) {
    if (change(_skins.given.defaultValue, std::move(skin))) {
        _skinSize.reset();
    }
}

const DisplayObjectPtr& SkinnedControl::skin(ControlState state, bool isSelected) const {
    return _skins.given.get(state, isSelected);
}

void SkinnedControl::setSkin(ControlState state, bool isSelected, DisplayObjectPtr skin) {
    // The map hands out no reference to write an entry through, so this does by hand what `change`
    // does.
    if (skin != _skins.given.get(state, isSelected)) {
        _skins.given.set(state, isSelected, std::move(skin));
        invalidate();
    }
}

void SkinnedControl::setSkinSelector(std::optional<SkinSelector> selector) {
    _skins.setSelector(std::move(selector));
    _skinSize.reset();
    invalidate();
}

void SkinnedControl::commit() {
    _skin.show(_skins.resolve(currentState(), isSelected()));
    // Measured once, before `arrange` stretches the skin; later the stretched size would count and
    // could keep the control from shrinking.
    if (DisplayObject* skin = _skin.get(); skin && !_skinSize) {
        _skinSize = measureObject(*skin);
    }
}

Size SkinnedControl::measure() {
    const Size content = _padding.around(measureContent());
    const Size skin = _skinSize.value_or(Size{});
    return {std::max(content.width, skin.width), std::max(content.height, skin.height)};
}

void SkinnedControl::arrange() {
    if (DisplayObject* skin = _skin.get()) {
        fitObject(*skin, {0, 0, width(), height()});
    }
}

} // namespace platform
