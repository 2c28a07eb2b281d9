/*
 * Styles images and sticky icons; an image passes through the common display object setup before
 * its alpha and smoothing are set.
 */
#include "morvik/display/components/images/StickyIcon.h"
#include "morvik/display/theme/DefaultTheme.h"

namespace morvik {
namespace {

constexpr double STYLED_IMAGE_ALPHA = 0.999;

} // namespace

void DefaultTheme::registerImageStyles() {
    setDefaultStyle<StyledImage>(this, &DefaultTheme::imageScaleInitializer);
    setDefaultStyle<StickyIcon>(this, &DefaultTheme::stickyIconInitializer);
}

void DefaultTheme::imageInitializer(platform::Image& image) {
    // Only full opacity is lowered: 1 becomes 0.999, while 0.5 stays. Running it again changes
    // nothing.
    if (image.alpha() == 1) {
        image.setAlpha(STYLED_IMAGE_ALPHA);
    }
}

void DefaultTheme::imageScaleInitializer(StyledImage& image) {
    displayObjectInitializer(image);
    imageInitializer(image);
    image.setSmoothing(ICON_SMOOTHING);
}

void DefaultTheme::stickyIconInitializer(StickyIcon& icon) {
    icon.alignPivot();
    applyStickyIconOffset(icon);
}

} // namespace morvik
