#pragma once

#include "platform/core/Color.h"
#include "platform/display/texture/SlicedTexture.h"
#include "platform/display/tree/DisplayObject.h"
#include "platform/kit/core/StateMap.h"

#include <string_view>

namespace platform {

/// A plain or a sliced texture, or neither.
struct SkinTexture {
    SkinTexture() = default;
    SkinTexture(TexturePtr texture) : plain(std::move(texture)) {}
    SkinTexture(SlicedTexture slices) : sliced(std::move(slices)) {}

    explicit operator bool() const { return plain || sliced.texture; }
    friend bool operator==(const SkinTexture&, const SkinTexture&) = default;

    TexturePtr plain;
    SlicedTexture sliced;
};

/// What a selector gives to every skin that it makes.
struct SkinProperties {
    double width = NOT_A_NUMBER;
    double height = NOT_A_NUMBER;
    double textureScale = 1;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
    Color color = WHITE;

    /// Sets the field of that name; false when there is none.
    bool set(std::string_view name, double value);
};

/// Makes the skin, or the icon, for each state of a control from textures.
class SkinSelector : public StateMap<SkinTexture> {
public:
    SkinProperties properties;

    /// None when the state has no texture.
    DisplayObjectPtr makeSkin(ControlState state, bool isSelected) const;
};

} // namespace platform
