#pragma once

#include "morvik/display/components/images/StyledImage.h"

namespace morvik {

/// An icon. Without a scale of its own it takes the theme's icon scale when it is styled.
class ScaledImage : public StyledImage {
public:
    explicit ScaledImage(platform::TexturePtr texture, double scale = platform::NOT_A_NUMBER);
};

} // namespace morvik
