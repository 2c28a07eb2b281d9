/*
 * Applies the style a single time, at whichever comes first: a validation, arrival on the stage,
 * or a new style provider while the image has a parent.
 */
#include "morvik/display/components/images/StyledImage.h"

namespace morvik {

StyledImage::StyledImage(platform::TexturePtr texture) : Image(std::move(texture)) {
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &StyledImage::firstAddedToStageHandler);
}

void StyledImage::validate() {
    // The flag is set before the style is applied, so a validation set off by the styling does not
    // start it again.
    if (!std::exchange(_isInitialized, true)) {
        applyStyle();
    }
}

void StyledImage::setStyleProvider(std::shared_ptr<const platform::StyleProviderBase> provider) {
    Stylable::setStyleProvider(std::move(provider));
    if (parent()) {
        validate();
    }
}

void StyledImage::firstAddedToStageHandler() {
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &StyledImage::firstAddedToStageHandler);
    validate();
}

} // namespace morvik
