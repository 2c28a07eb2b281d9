#pragma once

#include "morvik/game/properties/binders/IBinded.h"
#include "platform/core/Callback.h"
#include "platform/display/tree/DisplayObject.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class BitmapFontTextRenderer;
class Button;
class Label;
} // namespace platform

namespace morvik {

/// Writes a property's text into a display object: the "text" of a label or a text renderer, or a button's "label".
class TextBinder : public IBinder {
public:
    /// An error when the object has no text of that name.
    explicit TextBinder(platform::DisplayObjectPtr displayObject, std::string_view displayObjectPropertyName = "text");

    template <class T>
    static std::shared_ptr<T> createNormalBinder(IBinded& target, std::shared_ptr<T> displayObject,
                                                 std::string_view displayObjectPropertyName = "text") {
        bind(target, displayObject, displayObjectPropertyName);
        return displayObject;
    }

    // These make the control when none is given.
    static std::shared_ptr<TextBinder> createLabelBinder(IBinded& target,
                                                         std::shared_ptr<platform::Label> lbl = nullptr);
    static std::shared_ptr<TextBinder> createButtonBinder(IBinded& target,
                                                          std::shared_ptr<platform::Button> btn = nullptr);
    static std::shared_ptr<TextBinder>
    createBitmapFontTextRendererBinder(IBinded& target,
                                       std::shared_ptr<platform::BitmapFontTextRenderer> renderer = nullptr);

    /// Called after each refresh.
    platform::Callback<void(IProperty& property, platform::DisplayObject& displayObject)> onRefreshFunc;

    const platform::DisplayObjectPtr& displayObject() const { return _displayObject; }

    /// A disposed property leaves the text as it is.
    void refresh(IProperty& property) override;
    bool destroy(bool /*validateDispose*/ = false) override { return true; }

private:
    static std::shared_ptr<TextBinder> bind(IBinded& target, platform::DisplayObjectPtr displayObject,
                                            std::string_view propertyName);

    platform::DisplayObjectPtr _displayObject;
    platform::Callback<void(std::string)> _write;
};

} // namespace morvik
