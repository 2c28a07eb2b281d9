#pragma once

#include "morvik/display/theme/BaseTheme.h"

#include <memory>
#include <string_view>

namespace platform {
class Alert;
class ButtonGroup;
class Callout;
class Check;
class GroupedList;
class Header;
class HeaderOrFooterRenderer;
class ItemRenderer;
class Label;
class List;
class NumericStepper;
class PageIndicator;
class Panel;
class PickerList;
class ProgressBar;
class Radio;
class ScrollContainer;
class Scroller;
class ScrollText;
class SkinnedControl;
class Slider;
class TextArea;
class TextInput;
class ToggleSwitch;
} // namespace platform

namespace morvik {

class DefaultTemplate;
class DialogBox;
class StyledImage;
struct SkinSet;

/// Skins every control from one atlas. A control is styled once, when it initialises: by the function of each
/// style name that it carries, or else by the default of its class. Each function styles the control completely.
///
/// The class-wide settings and the style names are in `ThemeSettings`, the textures in `ThemeTextures`, the shared
/// tools in `BaseTheme`, and the style functions under `styles/`, a file for each family of controls.
class DefaultTheme : public BaseTheme {
public:
    /// The theme created last, which lives until the next one; none before the first.
    static DefaultTheme* CurrentTheme() { return _current->get(); }
    /// A texture of the current theme's atlas. An error that names it when it is missing.
    static platform::TexturePtr uiTexture(std::string_view name);

    explicit DefaultTheme(std::shared_ptr<platform::TextureAtlas> atlas);

    /// Call it once, when the settings are in place and the fonts are registered.
    virtual void initialize();
    void dispose() override;

    const std::shared_ptr<platform::TextureAtlas>& uiTextureAtlas() const { return _atlas; }
    /// Textures that were taken from the old atlas are not taken again.
    void setUiTextureAtlas(std::shared_ptr<platform::TextureAtlas> atlas) { _atlas = std::move(atlas); }

    /// The menu background; none without a `createBackgroundFunc`.
    platform::DisplayObject* currentBackground() const { return _currentBackground.get(); }
    int originalDPI() const { return _originalDPI; }
    bool scaleToDPI() const { return _scaleToDPI; }

protected:
    void onCreated() override;

    // The steps of `initialize`, in order.
    virtual void initializeStage();
    virtual void initializeGlobals();
    virtual void initializeScale();
    virtual void initializeTextures();
    /// An override calls this first, and adds its own with `setStyle<Button>(name, this, &MyTheme::style)`.
    virtual void initializeStyleProviders();

    virtual void setNothingStyles(platform::Stylable& /*control*/) {}
    virtual void setScrollerStyles(platform::Scroller& scroller);

    // Buttons.
    virtual void setSimpleButtonStyles(platform::Button& button);
    virtual void buttonInitializer(platform::Button& button);
    virtual void buttonPrimarySkinInitializer(platform::Button& button) { buttonInitializer(button); }
    virtual void buttonSecondarySkinInitializer(platform::Button& button) { buttonInitializer(button); }
    virtual void buttonMenuBackInitializer(platform::Button& button) { buttonInitializer(button); }
    virtual void buttonMenuInitializer(platform::Button& button) { buttonInitializer(button); }
    virtual void buttonCleanInitializer(platform::Button& button);
    virtual void buttonGroupButtonInitializer(platform::Button& button);
    virtual void alertButtonGroupButtonInitializer(platform::Button& button);
    virtual void tabInitializer(platform::Button& button);
    virtual void simpleScrollBarThumbInitializer(platform::Button& button);
    virtual void dialogBoxNextButtonInitializer(platform::Button& button);
    virtual void dialogBoxPrevButtonInitializer(platform::Button& button);
    virtual void dialogBoxSkipButtonInitializer(platform::Button& button);
    virtual void pickerListButtonInitializer(platform::Button& button);
    virtual void buttonGroupInitializer(platform::ButtonGroup& group);
    virtual void alertButtonGroupInitializer(platform::ButtonGroup& group);

    // Toggles and ranges.
    virtual void toggleSwitchInitializer(platform::ToggleSwitch& toggle);
    virtual void toggleSwitchOnTrackInitializer(platform::Button& track);
    virtual void toggleSwitchThumbInitializer(platform::Button& thumb);
    virtual void checkInitializer(platform::Check& check);
    virtual void radioInitializer(platform::Radio& radio);
    virtual void sliderInitializer(platform::Slider& slider);
    virtual void sliderThumbInitializer(platform::Button& thumb);
    virtual void numericStepperInitializer(platform::NumericStepper& stepper);
    virtual void progressBarInitializer(platform::ProgressBar& bar);
    virtual void pageIndicatorInitializer(platform::PageIndicator& indicator);
    virtual platform::DisplayObjectPtr pageIndicatorNormalSymbolFactory();
    virtual platform::DisplayObjectPtr pageIndicatorSelectedSymbolFactory();

    // Texts.
    virtual void labelInitializer(platform::Label& label);
    virtual void bmpItemRendererAccessoryLabelInitializer(platform::TextRenderer& renderer);
    virtual void itemRendererAccessoryLabelInitializer(platform::TextRenderer& renderer);
    virtual void alertMessageInitializer(platform::TextRenderer& renderer);
    virtual void scrollTextInitializer(platform::ScrollText& text);
    virtual void textInputInitializer(platform::TextInput& input);
    virtual void numericStepperTextInputInitializer(platform::TextInput& input);
    virtual void setTextAreaStyles(platform::TextArea& area);

    // Containers.
    virtual void alertInitializer(platform::Alert& alert);
    virtual void headerInitializer(platform::Header& header);
    virtual void cleanHeaderInitializer(platform::Header& header);
    virtual void panelHeaderInitializer(platform::Header& header);
    virtual void headerWithoutBackgroundInitializer(platform::Header& header);
    virtual void calloutInitializer(platform::Callout& callout);
    virtual void panelInitializer(platform::Panel& panel);
    virtual void setScrollContainerStyles(platform::ScrollContainer& container);
    virtual void scrollContainerToolbarInitializer(platform::ScrollContainer& container);
    virtual void dialogBoxInitializer(DialogBox& panel);
    virtual void defaultTemplateInitializer(DefaultTemplate& frame);

    // Images.
    virtual void imageInitializer(platform::Image& image);
    virtual void imageScaleInitializer(StyledImage& image);
    virtual void stickyIconInitializer(StickyIcon& icon);

    // Rows.
    virtual void baseItemRendererInitializer(platform::ItemRenderer& row);
    virtual void itemRendererInitializer(platform::ItemRenderer& row);
    virtual void missionListItemRendererInitializer(platform::ItemRenderer& row);
    virtual void itemRendererCleanInitializer(platform::ItemRenderer& row);
    virtual void itemRendererPrimarySkinInitializer(platform::ItemRenderer& row);
    virtual void itemRendererSecondarySkinInitializer(platform::ItemRenderer& row);
    virtual void seperatedLineItemRendererInitializer(platform::ItemRenderer& row);
    virtual void basePickerListItemRendererInitializer(platform::ItemRenderer& row);
    virtual void pickerListItemRendererInitializer(platform::ItemRenderer& row);
    virtual void headerOrFooterRendererInitializer(platform::HeaderOrFooterRenderer& caption);
    virtual void insetHeaderOrFooterRendererInitializer(platform::HeaderOrFooterRenderer& caption);

    // Lists.
    virtual void baseListInitializer(platform::Scroller& list);
    virtual void listInitializer(platform::List& list);
    virtual void listCleanInitializer(platform::List& list);
    virtual void groupedListInitializer(platform::GroupedList& list);
    virtual void groupedListCleanInitializer(platform::GroupedList& list);
    virtual void groupedListInsetInitializer(platform::GroupedList& list);
    virtual void pickerListInitializer(platform::PickerList& picker);
    virtual void pickerListCleanInitializer(platform::PickerList& picker);

    bool _scaleToDPI = false;

private:
    static inline platform::Global<std::shared_ptr<DefaultTheme>> _current;

    void registerButtonStyles();
    void registerToggleAndRangeStyles();
    void registerTextStyles();
    void registerContainerStyles();
    void registerImageStyles();
    void registerRowStyles();
    void registerListStyles();

    /// Runs the skin pass over `skins` and makes them the control's.
    void selectSkins(platform::SkinnedControl& control, const SkinSet& skins) const;
    void giveDisabledIcon(platform::Button& button) const;
    void styleDialogButton(platform::Button& button, const platform::SlicedTexture& up,
                           const platform::SlicedTexture& disabled);
    void styleCheckable(platform::Button& toggle, SkinSet icons);
    void selectRowSkins(platform::ItemRenderer& row, SkinSet skins) const;

    std::shared_ptr<platform::TextureAtlas> _atlas;
    platform::DisplayObjectPtr _currentBackground;
    int _originalDPI = 0;
};

} // namespace morvik
