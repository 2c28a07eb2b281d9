/*
 * Sets a given scale directly; without one, it adds a style name, which has to be there before the
 * theme styles the image.
 */
#include "morvik/display/components/images/ScaledImage.h"

#include "morvik/display/theme/ThemeSettings.h"

namespace morvik {

ScaledImage::ScaledImage(platform::TexturePtr texture, double scale) : StyledImage(std::move(texture)) {
    if (platform::isGiven(scale)) {
        setScale(scale);
    } else {
        addStyleName(ThemeSettings::IS_SCALED);
    }
}

} // namespace morvik
