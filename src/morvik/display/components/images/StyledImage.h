#pragma once

#include "platform/core/Global.h"
#include "platform/display/tree/Image.h"
#include "platform/kit/core/Stylable.h"
#include "platform/kit/core/StyleProvider.h"

#include <string>

namespace morvik {

/// An image that the theme styles as it does a control: once, on its first validation or arrival on the stage.
class StyledImage : public platform::Image, public virtual platform::Stylable {
public:
    static inline platform::Global<platform::StyleProvider<StyledImage>> globalStyleProvider;

    explicit StyledImage(platform::TexturePtr texture);

    bool isCreated() const { return true; }
    bool isInitialized() const { return _isInitialized; }
    void move(double x, double y) { setPosition(x, y); }

    void validate() override;
    /// Has no effect once the image has been styled.
    void setStyleProvider(std::shared_ptr<const platform::StyleProviderBase> provider) override;

    // Kept for code that treats the image as a control; they do not change how it is drawn.
    bool isEnabled = true;
    double minWidth = platform::NOT_A_NUMBER;
    double minHeight = platform::NOT_A_NUMBER;
    double maxWidth = platform::NOT_A_NUMBER;
    double maxHeight = platform::NOT_A_NUMBER;
    std::string styleName;

protected:
    const platform::StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }

private:
    void firstAddedToStageHandler();

    bool _isInitialized = false;
};

} // namespace morvik
