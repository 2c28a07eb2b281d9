/*
 * Turns the texture for a state into a new display object with the selector's properties applied,
 * and lets those properties be set by name.
 */
#include "platform/kit/core/SkinSelector.h"

#include "platform/display/tree/Image.h"
#include "platform/display/tree/SlicedImage.h"

namespace platform {

bool SkinProperties::set(std::string_view name, double value) {
    static constexpr std::array<std::pair<std::string_view, double SkinProperties::*>, 6> NUMBERS{{
        {"width", &SkinProperties::width},
        {"height", &SkinProperties::height},
        {"textureScale", &SkinProperties::textureScale},
        {"scaleX", &SkinProperties::scaleX},
        {"scaleY", &SkinProperties::scaleY},
        {"alpha", &SkinProperties::alpha},
    }};
    // Kept apart from the table, whose member pointers reach only fields of type double.
    if (name == "color") {
        color = toUint32(value);
        return true;
    }
    for (const auto& [fieldName, field] : NUMBERS) {
        if (name == fieldName) {
            this->*field = value;
            return true;
        }
    }
    return false;
}

DisplayObjectPtr SkinSelector::makeSkin(ControlState state, bool isSelected) const {
    // A selected state without an entry falls back to the selected default, then the unselected
    // entry, then the default.
    const SkinTexture& texture = resolve(state, isSelected);
    if (!texture) {
        return nullptr;
    }
    DisplayObjectPtr skin;
    if (texture.plain) {
        skin = create<Image>(texture.plain);
        skin->setScale(properties.textureScale);
    } else {
        skin = create<SlicedImage>(texture.sliced, properties.textureScale);
    }
    // A given width or height is final and leaves the scale out: a skin 100 wide with a scaleX of
    // 1.5 becomes 150, but 80 if width is 80.
    skin->setSize(givenOr(properties.width, skin->width() * properties.scaleX),
                  givenOr(properties.height, skin->height() * properties.scaleY));
    skin->setAlpha(properties.alpha);
    dynamic_cast<Tintable&>(*skin).setColor(properties.color);
    return skin;
}

} // namespace platform
