#pragma once

#include "platform/kit/core/SkinSelector.h"

namespace morvik {

/// The textures of one style. A state that is left out shows `up`, or `selected` while the control is selected.
struct SkinSet {
    platform::SkinTexture up{};
    platform::SkinTexture selected{};
    platform::SkinTexture down{};
    platform::SkinTexture downSelected{};
    platform::SkinTexture disabled{};
    platform::SkinTexture disabledSelected{};
    platform::SkinTexture focused{};
    platform::SkinProperties properties{};

    platform::SkinSelector toSelector() const {
        platform::SkinSelector selector;
        selector.defaultValue = up;
        selector.defaultSelectedValue = selected;
        selector.set(platform::ControlState::Down, false, down);
        selector.set(platform::ControlState::Down, true, downSelected);
        selector.set(platform::ControlState::Disabled, false, disabled);
        selector.set(platform::ControlState::Disabled, true, disabledSelected);
        selector.set(platform::ControlState::Focused, false, focused);
        selector.properties = properties;
        return selector;
    }
};

} // namespace morvik
