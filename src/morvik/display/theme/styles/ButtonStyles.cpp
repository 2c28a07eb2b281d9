/*
 * Registers the looks of buttons and button groups, and holds the initializers that apply them.
 * Registration ties a style name to a method; when a component is styled, that method picks skins
 * from the texture slots and then sets measurements. Most of the shared measurements sit in
 * `setSimpleButtonStyles`, so variants that differ from it make their changes after it has run.
 * Groups hand a style name to their buttons, which leads back to an initializer registered here.
 */
#include "morvik/display/GUIUtil.h"
#include "morvik/display/components/images/ScaledImage.h"
#include "morvik/display/components/system/dialog/DialogBox.h"
#include "morvik/display/theme/DefaultTheme.h"
#include "morvik/display/theme/SkinSet.h"
#include "platform/display/tree/SlicedImage.h"
#include "platform/kit/buttons/TabBar.h"
#include "platform/kit/scroll/ScrollBar.h"

namespace morvik {

void DefaultTheme::registerButtonStyles() {
    using platform::Button, platform::ButtonGroup;

    setDefaultStyle<Button>(this, &DefaultTheme::buttonInitializer);
    setStyle<Button>(PRIMARY_SKIN, this, &DefaultTheme::buttonPrimarySkinInitializer);
    setStyle<Button>(SECONDARY_SKIN, this, &DefaultTheme::buttonSecondarySkinInitializer);
    setStyle<Button>(TRANSPARENT_SKIN, this, &DefaultTheme::buttonCleanInitializer);
    setStyle<Button>(CUSTOM_SKIN, this, &DefaultTheme::setSimpleButtonStyles);
    setStyle<Button>(BACK_BUTTON_SKIN, this, &DefaultTheme::buttonMenuBackInitializer);
    setStyle<Button>(MENU_BUTTON_SKIN, this, &DefaultTheme::buttonMenuInitializer);
    setStyle<Button>(ButtonGroup::BUTTON_STYLE, this, &DefaultTheme::buttonGroupButtonInitializer);
    // The name is read here at registration and again in `alertButtonGroupInitializer`. It must
    // keep its value in between, or the alert's buttons would ask for a style that was never
    // registered.
    setStyle<Button>(*COMPONENT_NAME_ALERT_BUTTON_GROUP_BUTTON, this, &DefaultTheme::alertButtonGroupButtonInitializer);
    setStyle<Button>(platform::TabBar::TAB_STYLE, this, &DefaultTheme::tabInitializer);
    setStyle<Button>(platform::ScrollBar::THUMB_STYLE, this, &DefaultTheme::simpleScrollBarThumbInitializer);
    setStyle<Button>(DialogBox::DIALOG_BOX_SKIP_BUTTON, this, &DefaultTheme::dialogBoxSkipButtonInitializer);
    setStyle<Button>(DialogBox::DIALOG_BOX_NEXT_BUTTON, this, &DefaultTheme::dialogBoxNextButtonInitializer);
    setStyle<Button>(DialogBox::DIALOG_BOX_PREV_BUTTON, this, &DefaultTheme::dialogBoxPrevButtonInitializer);

    setDefaultStyle<ButtonGroup>(this, &DefaultTheme::buttonGroupInitializer);
    setStyle<ButtonGroup>(platform::Alert::BUTTON_GROUP_STYLE, this, &DefaultTheme::alertButtonGroupInitializer);
}

void DefaultTheme::giveDisabledIcon(platform::Button& button) const {
    if (defaultDisabledIconTextures) {
        // The disabled icon copies the kind of the default icon, scaled or plain. A button without
        // a default icon gives a null pointer, the cast yields null, and a plain image is made.
        // The default icon must already be set at this point to have an effect.
        const bool isScaled = dynamic_cast<ScaledImage*>(button.defaultIcon().get()) != nullptr;
        button.setIcon(platform::ControlState::Disabled, false,
                       GUIUtil::createImage(defaultDisabledIconTextures, isScaled));
    }
}

// Padding that the button already has is kept, but the gap and the minimum sizes are overwritten.
// A caller who wants another gap has to set it after this method.
void DefaultTheme::setSimpleButtonStyles(platform::Button& button) {
    giveDisabledIcon(button);
    button.setDisabledLabel("");
    padWhereUnset(button, scaledPadding(8, 16));
    button.setGap(scaled(12));
    button.setMinSize(scaled(CONTROL_SIDE), scaled(CONTROL_SIDE));
    button.setMinTouchSize(10, 10);
    displayObjectInitializer(button);
}

// Pressed buttons look the same whether selected or not, while the disabled look tells the two
// apart.
void DefaultTheme::buttonInitializer(platform::Button& button) {
    selectSkins(button, {.up = buttonUpSkinTextures,
                         .selected = buttonSelectedSkinTextures,
                         .down = buttonDownSkinTextures,
                         .downSelected = buttonDownSkinTextures,
                         .disabled = buttonDisabledSkinTextures,
                         .disabledSelected = buttonSelectedDisabledSkinTextures,
                         .properties = defaultButtonSkinSelectorProperties()});
    setSimpleButtonStyles(button);
}

void DefaultTheme::buttonCleanInitializer(platform::Button& button) {
    // An invisible quad stands as the only skin set here, so no state brings a visible background.
    button.setDefaultSkin(GUIUtil::createQuad(platform::BLACK, 0));
    setSimpleButtonStyles(button);
}

// Bypasses `setSimpleButtonStyles`: padding is replaced even if the button had its own, no
// disabled icon is given, and the touch area is at least as large as the button's minimum size.
void DefaultTheme::buttonGroupButtonInitializer(platform::Button& button) {
    selectSkins(button, {.up = buttonUpSkinTextures,
                         .selected = buttonSelectedSkinTextures,
                         .down = buttonDownSkinTextures,
                         .downSelected = buttonDownSkinTextures,
                         .disabled = buttonSelectedSkinTextures,
                         .disabledSelected = buttonSelectedDisabledSkinTextures,
                         .properties = skinProperties(LARGE_SIDE, LARGE_SIDE)});
    button.setPadding(scaledPadding(8, 16));
    button.setGap(scaled(12));
    button.setMinSize(scaled(LARGE_SIDE), scaled(LARGE_SIDE));
    button.setMinTouchSize(scaled(LARGE_SIDE), scaled(LARGE_SIDE));
    displayObjectInitializer(button);
}

void DefaultTheme::alertButtonGroupButtonInitializer(platform::Button& button) {
    buttonInitializer(button);
    // Has to follow `buttonInitializer`, which sets the minimum width to the scaled `CONTROL_SIDE`
    // and would undo this one.
    button.setMinWidth(scaled(120));
}

void DefaultTheme::tabInitializer(platform::Button& button) {
    selectSkins(button, {.up = tabHeaderSkinTextures,
                         .selected = tabSelectedSkinTextures,
                         .down = tabDownSkinTextures,
                         .disabledSelected = tabSelectedDisabledSkinTextures,
                         .properties = skinProperties(LARGE_SIDE, LARGE_SIDE)});
    // Lifts the label by 3 units; the icon sits above it.
    button.setLabelOffsetY(-3);
    button.setIconPosition(platform::Side::Top);
    displayObjectInitializer(button);
}

// Sets one skin for all states and a minimum touch area, and leaves out the shared button
// measurements.
void DefaultTheme::simpleScrollBarThumbInitializer(platform::Button& button) {
    button.setDefaultSkin(slicedSkin(scrollBarThumbSkinTextures));
    button.setMinTouchSize(scaled(12), scaled(12));
}

// The disabled picture doubles as the pressed one, so two textures are enough for a button. Next,
// previous and skip differ only in the pair they pass.
void DefaultTheme::styleDialogButton(platform::Button& button, const platform::SlicedTexture& up,
                                     const platform::SlicedTexture& disabled) {
    selectSkins(button, {.up = up,
                         .down = disabled,
                         .downSelected = disabled,
                         .disabled = disabled,
                         .properties = defaultButtonSkinSelectorProperties()});
    setSimpleButtonStyles(button);
}

void DefaultTheme::dialogBoxNextButtonInitializer(platform::Button& button) {
    styleDialogButton(button, buttonNextUpSkinTextures, buttonNextDisabledUpSkinTextures);
}

void DefaultTheme::dialogBoxPrevButtonInitializer(platform::Button& button) {
    styleDialogButton(button, buttonPrevUpSkinTextures, buttonPrevDisabledUpSkinTextures);
}

void DefaultTheme::dialogBoxSkipButtonInitializer(platform::Button& button) {
    styleDialogButton(button, buttonSkipUpSkinTextures, buttonSkipDisabledUpSkinTextures);
}

void DefaultTheme::pickerListButtonInitializer(platform::Button& button) {
    button.addStyleName(INTERNAL_HAS_DEFAULT_ICON);
    buttonInitializer(button);
    // An infinite gap drives the label and the icon to opposite edges: the text stays left, the
    // icon goes right. It must come after `buttonInitializer`, which sets a gap of `scaled(12)`.
    button.setGap(platform::INFINITE);
    button.setIconPosition(platform::Side::Right);
    button.setHorizontalAlign(platform::HorizontalAlign::Left);
}

void DefaultTheme::buttonGroupInitializer(platform::ButtonGroup& group) {
    group.setMinWidth(scaled(560));
    group.setGap(scaled(16));
}

void DefaultTheme::alertButtonGroupInitializer(platform::ButtonGroup& group) {
    group.setDirection(platform::Direction::Horizontal);
    group.setHorizontalAlign(platform::HorizontalAlign::Center);
    group.setVerticalAlign(platform::VerticalAlign::Justify);
    group.setGap(scaled(12));
    group.setPadding(scaled(12));
    // Sends the group's buttons to `alertButtonGroupButtonInitializer` instead of the default
    // button look.
    group.setButtonStyleName(*COMPONENT_NAME_ALERT_BUTTON_GROUP_BUTTON);
}

} // namespace morvik
