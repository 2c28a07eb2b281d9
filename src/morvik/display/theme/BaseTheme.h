#pragma once

#include "morvik/constants/Border.h"
#include "morvik/display/theme/StyleNameProperties.h"
#include "morvik/display/theme/ThemeSettings.h"
#include "morvik/display/theme/ThemeTextures.h"
#include "platform/kit/core/Insets.h"
#include "platform/kit/core/Theme.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace platform {
class Button;
class Image;
class ImageLoader;
class ScrollBar;
class SkinnedControl;
class SlicedImage;
class Stylable;
class TextEditor;
class TextRenderer;
class TouchEvent;
} // namespace platform

namespace morvik {

class IDisplayAnimation;
class StickyIcon;

/// The tools that `DefaultTheme`'s styles are written with: what each style name stands for, the two passes that
/// apply that to a skin and to a control, and the factories of shared parts.
class BaseTheme : public platform::Theme, public ThemeSettings, public ThemeTextures {
public:
    static std::shared_ptr<platform::TextRenderer> bitmapTextRendererFactory();
    static std::shared_ptr<platform::TextRenderer> blockTextRendererFactory();
    /// Takes several lines, where it has the room.
    static std::shared_ptr<platform::TextEditor> textEditorFactory();
    static std::shared_ptr<platform::TextEditor> stepperTextEditorFactory();

    // What a style name does to the skins of the controls that carry it and are styled from now on.
    void addDisplayObjectProperty(std::string_view styleName, std::string_view propertyName, platform::Value value);
    void addButtonSize(std::string_view name, double width, double height);
    void addDisplayObjectSkinColor(std::string_view name, platform::Color color);
    void addDisplayObjectScale(std::string_view name, double scale);
    void addDisplayObjectSkinAlpha(std::string_view name, double alpha);

    /// What a style name does to the control itself, by the names of `ControlProperties`.
    void addDisplayObjectStyle(std::string_view styleName, std::string_view propertyName, platform::Value value);

    // Where a `StickyIcon` that carries the name sits on its control: at fractions of its size, or in from edges.
    void addStickyIconOffsetRatio(std::string_view name, double offsetXRatio, double offsetYRatio);
    void addStickyIconOffset(std::string_view name, Border border, double offsetX, double offsetY);

protected:
    static std::shared_ptr<platform::ScrollBar> scrollBarFactory();
    static platform::DisplayObjectPtr popUpOverlayFactory();
    /// Shows `value` in the old object if that is an image loader, else in a new one.
    static std::shared_ptr<platform::ImageLoader> textureValueTypeHandler(platform::TexturePtr value,
                                                                          const platform::DisplayObjectPtr& old);
    static std::shared_ptr<platform::ImageLoader> scaledImageLoaderFactory();
    static std::shared_ptr<platform::ImageLoader> unscaledImageLoaderFactory();

    // The sides of the two sizes of control, before scaling.
    static constexpr double CONTROL_SIDE = 66;
    static constexpr double LARGE_SIDE = 88;

    /// A length at the theme's scale.
    static double scaled(double length) { return length * SCALE; }
    /// Paddings at the theme's scale.
    static platform::Insets scaledPadding(double vertical, double horizontal);
    static void padWhereUnset(platform::SkinnedControl& control, const platform::Insets& padding);
    // Skins at the theme's scale; sizes are given unscaled.
    static std::shared_ptr<platform::SlicedImage> slicedSkin(const platform::SlicedTexture& slices);
    static std::shared_ptr<platform::SlicedImage> slicedSkin(const platform::SlicedTexture& slices, double width,
                                                             double height);
    static platform::SkinProperties skinProperties(double width, double height);
    static platform::SkinProperties defaultButtonSkinSelectorProperties();

    /// The skin pass: applies the skin properties of the control's style names, and "morvik-invert-skin".
    platform::SkinSelector displayObjectPropertiesInitializer(const platform::Stylable& control,
                                                              platform::SkinSelector selector) const;
    /// The skin pass for a single skin, which it returns.
    platform::DisplayObjectPtr displayObjectPropertiesInitializer(const platform::Stylable& control,
                                                                  platform::DisplayObjectPtr skin) const;

    /// The control pass: applies the text styles, tokens and control properties of the control's style names,
    /// in their order, and then gives buttons and rows their feedback.
    virtual void displayObjectInitializer(platform::Stylable& control);
    /// Nudges a button down while it is pressed, and lifts it under the mouse.
    virtual void feedbackHandler(platform::TouchEvent& event);
    /// For a theme that clicks.
    virtual void playClickSoundHandler() {}

    void applyStickyIconOffset(StickyIcon& icon) const;

    /// Gives `target` the two animations below, which in this theme do nothing.
    void setAnimationStyle(IDisplayAnimation& target);
    virtual void defaultShowAnimation(platform::DisplayObject& /*target*/) {}
    virtual double defaultHideAnimation(platform::DisplayObject& /*target*/) { return 0; }

private:
    /// What the tokens met so far ask for.
    struct PassFlags {
        bool isScaled = false;
        bool hasClickSound = true;
    };

    void applyStyleName(platform::Stylable& control, const std::string& name, PassFlags& flags) const;
    void giveDropDownArrow(platform::Stylable& control, bool isScaled) const;
    void giveSelectedIcon(platform::Stylable& control, bool isScaled) const;
    void giveFeedback(platform::Button& button, const PassFlags& flags);

    StyleNameProperties _displayObjectPropertyList;
    StyleNameProperties _displayObjectStyleList;
    std::map<std::string, std::variant<platform::Point, platform::Rectangle>, std::less<>> _stickyIconOffsets;
};

} // namespace morvik
