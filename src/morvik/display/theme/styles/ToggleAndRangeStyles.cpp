/*
 * Styles the controls that toggle, slide, step or show progress. Composite controls are styled in
 * parts: a thumb or a track is an ordinary button picked out by a style name, so its look comes
 * from a different method than that of its owner. Buttons whose look depends on state receive a
 * selector built from a SkinSet, whereas the slider's track and the progress bar get finished skin
 * objects. Checks and radios go through one shared method and differ only in their icons.
 */
#include "morvik/display/GUIUtil.h"
#include "morvik/display/theme/DefaultTheme.h"
#include "morvik/display/theme/SkinSet.h"
#include "platform/display/tree/SlicedImage.h"
#include "platform/kit/buttons/Check.h"
#include "platform/kit/buttons/Radio.h"
#include "platform/kit/buttons/ToggleSwitch.h"
#include "platform/kit/range/NumericStepper.h"
#include "platform/kit/range/PageIndicator.h"
#include "platform/kit/range/ProgressBar.h"
#include "platform/kit/range/Slider.h"

namespace morvik {

void DefaultTheme::registerToggleAndRangeStyles() {
    using platform::Button, platform::Slider, platform::ToggleSwitch;

    setDefaultStyle<ToggleSwitch>(this, &DefaultTheme::toggleSwitchInitializer);
    setStyle<Button>(ToggleSwitch::ON_TRACK_STYLE, this, &DefaultTheme::toggleSwitchOnTrackInitializer);
    setStyle<Button>(ToggleSwitch::THUMB_STYLE, this, &DefaultTheme::toggleSwitchThumbInitializer);
    setDefaultStyle<platform::Check>(this, &DefaultTheme::checkInitializer);
    setDefaultStyle<platform::Radio>(this, &DefaultTheme::radioInitializer);

    setDefaultStyle<Slider>(this, &DefaultTheme::sliderInitializer);
    setStyle<Button>(Slider::THUMB_STYLE, this, &DefaultTheme::sliderThumbInitializer);
    // The track's skin is set through the slider in sliderInitializer, so the track's own style
    // entry points to setNothingStyles.
    setStyle<Button>(Slider::TRACK_STYLE, this, &DefaultTheme::setNothingStyles);
    setDefaultStyle<platform::NumericStepper>(this, &DefaultTheme::numericStepperInitializer);
    setDefaultStyle<platform::ProgressBar>(this, &DefaultTheme::progressBarInitializer);
    setDefaultStyle<platform::PageIndicator>(this, &DefaultTheme::pageIndicatorInitializer);
}

void DefaultTheme::toggleSwitchInitializer(platform::ToggleSwitch& toggle) {
    displayObjectInitializer(toggle);
}

// The selected state reuses the texture that other controls show when disabled. The minimum touch
// size is set apart from the 148 by CONTROL_SIDE skin, so changing one does not change the other.
void DefaultTheme::toggleSwitchOnTrackInitializer(platform::Button& track) {
    selectSkins(track, {.up = insetBackgroundSkinTextures,
                        .selected = insetBackgroundDisabledSkinTextures,
                        .properties = skinProperties(148, CONTROL_SIDE)});
    track.setMinTouchSize(scaled(LARGE_SIDE), scaled(LARGE_SIDE));
}

void DefaultTheme::toggleSwitchThumbInitializer(platform::Button& thumb) {
    selectSkins(thumb, {.up = thumbSkinTextures,
                        .selected = thumbDisabledSkinTextures,
                        .properties = skinProperties(CONTROL_SIDE, CONTROL_SIDE)});
    thumb.setMinTouchSize(scaled(LARGE_SIDE), scaled(LARGE_SIDE));
}

// Shared by checks and radios. The icon set is taken by value, so writing the scale into it leaves
// the caller's set alone, but any properties the caller had filled in are replaced.
void DefaultTheme::styleCheckable(platform::Button& toggle, SkinSet icons) {
    icons.properties = {.scaleX = SCALE, .scaleY = SCALE};
    // The scale must be in the set before this point, because the selector is made from the set as
    // it stands now.
    toggle.setIconSelector(displayObjectPropertiesInitializer(toggle, icons.toSelector()));
    toggle.setGap(scaled(12));
    toggle.setMinTouchSize(scaled(LARGE_SIDE), scaled(LARGE_SIDE));
    toggle.setHorizontalAlign(platform::HorizontalAlign::Left);
    toggle.setVerticalAlign(platform::VerticalAlign::Middle);
    displayObjectInitializer(toggle);
}

// A disabled check that is also selected has its own icon, so the user can still tell its value
// while it cannot be changed. Radios follow the same scheme.
void DefaultTheme::checkInitializer(platform::Check& check) {
    styleCheckable(check, {.up = checkIconTexture,
                           .selected = checkSelectedIconTexture,
                           .disabled = checkDisabledIconTexture,
                           .disabledSelected = checkSelectedDisabledIconTexture});
}

void DefaultTheme::radioInitializer(platform::Radio& radio) {
    styleCheckable(radio, {.up = radioIconTexture,
                           .selected = radioSelectedIconTexture,
                           .disabled = radioDisabledIconTexture,
                           .disabledSelected = radioSelectedDisabledIconTexture});
}

// Puts the skin straight on the track button. No size is passed for it, unlike the skins of the
// progress bar, and the 0.65 opacity applies to this one skin object.
void DefaultTheme::sliderInitializer(platform::Slider& slider) {
    const auto track = slicedSkin(insetBackgroundSkinTextures);
    track->setAlpha(0.65);
    slider.track().setDefaultSkin(track);
}

// The knob's minimum side of 30 and its touch area are separate settings, so the knob can be
// redrawn smaller or larger without changing how easy it is to hit.
void DefaultTheme::sliderThumbInitializer(platform::Button& thumb) {
    constexpr double KNOB_SIDE = 30;

    selectSkins(
        thumb, {.up = thumbSkinTextures, .selected = thumbDisabledSkinTextures, .properties = {.textureScale = SCALE}});
    thumb.setMinSize(scaled(KNOB_SIDE), scaled(KNOB_SIDE));
    thumb.setMinTouchSize(scaled(CONTROL_SIDE), scaled(CONTROL_SIDE));
}

// Sets only the two button captions. The number field between them is styled through its own style
// name by numericStepperTextInputInitializer.
void DefaultTheme::numericStepperInitializer(platform::NumericStepper& stepper) {
    stepper.incrementButton().setLabel("+");
    stepper.decrementButton().setLabel("-");
}

// The bar's direction is read once, while this method runs, so it has to be set before styling. A
// horizontal bar gets a groove of 264 by 22, any other direction one of 22 by 264. Changing the
// direction later does not rebuild the grooves here.
void DefaultTheme::progressBarInitializer(platform::ProgressBar& bar) {
    const auto groove = [&bar](const platform::SlicedTexture& slices) {
        constexpr double LENGTH = 264;
        constexpr double THICKNESS = 22;
        auto skin = bar.direction() == platform::Direction::Horizontal ? slicedSkin(slices, LENGTH, THICKNESS)
                                                                       : slicedSkin(slices, THICKNESS, LENGTH);
        skin->setAlpha(0.75);
        return skin;
    };
    // A plain texture takes precedence, and the sliced one is used only when there is none. The
    // explicit DisplayObjectPtr gives both branches of the conditional a common type.
    const auto fill = [](const platform::SkinTexture& texture) {
        auto skin = texture.plain ? platform::DisplayObjectPtr(GUIUtil::createImage(texture.plain, false))
                                  : slicedSkin(texture.sliced);
        // Gives either kind of fill the same starting size, a scaled 12 by 12, whatever the size
        // of its texture.
        skin->setSize(scaled(12), scaled(12));
        return skin;
    };
    // Each call of groove or fill creates a new object, so the enabled and disabled states never
    // share a skin.
    bar.setBackgroundSkin(groove(insetBackgroundSkinTextures));
    bar.setSkin(platform::ControlState::Disabled, false, groove(insetBackgroundDisabledSkinTextures));
    bar.setFillSkin(fill(progressBarFillSkinTextures));
    bar.setFillDisabledSkin(fill(progressBarDisabledSkinTextures));
}

// The indicator is given factories instead of ready symbols, because it shows several at once and
// a display object can sit in only one place in the tree.
void DefaultTheme::pageIndicatorInitializer(platform::PageIndicator& indicator) {
    indicator.setSymbolFactories(platform::guarded(this, &DefaultTheme::pageIndicatorNormalSymbolFactory),
                                 platform::guarded(this, &DefaultTheme::pageIndicatorSelectedSymbolFactory));
    indicator.setGap(scaled(12));
    indicator.setPadding(scaled(12));
    indicator.setMinTouchSize(scaled(44), scaled(44));
}

// Reads the texture member at the time of the call, so a symbol made later uses whatever texture
// the theme holds by then.
platform::DisplayObjectPtr DefaultTheme::pageIndicatorNormalSymbolFactory() {
    return GUIUtil::createImageLoader(pageIndicatorNormalSkinTexture, false);
}

platform::DisplayObjectPtr DefaultTheme::pageIndicatorSelectedSymbolFactory() {
    return GUIUtil::createImageLoader(pageIndicatorSelectedSkinTexture, false);
}

} // namespace morvik
