#pragma once

#include "platform/core/Color.h"

namespace platform {

/// A display object with a colour: quads, images, sliced images, text, and controls that pass one on.
/// A tint multiplies.
class Tintable {
public:
    virtual ~Tintable() = default;

    virtual Color color() const = 0;
    virtual void setColor(Color color) = 0;
};

} // namespace platform
