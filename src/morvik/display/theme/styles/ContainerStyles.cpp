/*
 * Registers and applies the looks of headers, scroll containers, panels, alerts, callouts, dialog
 * boxes and templates. Scrolling containers go through `setScrollerStyles` before they get their
 * own background and spacing. Some initializers fill in only what the component lacks, others
 * replace its values outright, so check which kind a style is before setting a property ahead of
 * styling.
 */
#include "morvik/display/GUIUtil.h"
#include "morvik/display/Unset.h"
#include "morvik/display/components/system/dialog/DialogBox.h"
#include "morvik/display/responses/BaseResponseBox.h"
#include "morvik/display/theme/DefaultTheme.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/tree/SlicedImage.h"
#include "platform/kit/layout/LinearLayout.h"
#include "platform/kit/popup/Callout.h"

#include <cmath>

namespace morvik {
namespace {

// Unscaled side of the callout's minimum size and of the callout and panel skins.
constexpr double BUBBLE_SIDE = 20;

} // namespace

void DefaultTheme::registerContainerStyles() {
    using platform::Alert, platform::Header, platform::Panel, platform::ScrollContainer;

    setDefaultStyle<Header>(this, &DefaultTheme::headerInitializer);
    setStyle<Header>(TRANSPARENT_SKIN, this, &DefaultTheme::cleanHeaderInitializer);
    setStyle<Header>(Panel::HEADER_STYLE, this, &DefaultTheme::panelHeaderInitializer);
    setStyle<Header>(Alert::HEADER_STYLE, this, &DefaultTheme::headerWithoutBackgroundInitializer);

    setDefaultStyle<ScrollContainer>(this, &DefaultTheme::setScrollContainerStyles);
    setStyle<ScrollContainer>(ScrollContainer::TOOLBAR_STYLE, this, &DefaultTheme::scrollContainerToolbarInitializer);
    setDefaultStyle<Panel>(this, &DefaultTheme::panelInitializer);
    setDefaultStyle<Alert>(this, &DefaultTheme::alertInitializer);
    setDefaultStyle<platform::Callout>(this, &DefaultTheme::calloutInitializer);
    setDefaultStyle<DialogBox>(this, &DefaultTheme::dialogBoxInitializer);
    setDefaultStyle<DefaultTemplate>(this, &DefaultTheme::defaultTemplateInitializer);
}

void DefaultTheme::alertInitializer(platform::Alert& alert) {
    setScrollerStyles(alert);
    alert.setClipContent(false);
    alert.setBackgroundSkin((*createGUIBackgroundFunc)());
    padWhereUnset(alert, {.left = scaled(20), .top = 0, .right = scaled(20), .bottom = scaled(16)});
    // A gap chosen by the caller survives; only an unset one becomes `scaled(16)`.
    alert.setGap(unsetOr(alert.gap(), scaled(16)));

    // An infinite limit counts as no limit, just like an unset one. On a stage 800 wide, an
    // infinite maximum width becomes `scaled(800)`, while a maximum of 300 stays 300.
    const auto limitOr = [](double limit, double fallback) {
        return std::isinf(limit) ? fallback : unsetOr(limit, fallback);
    };
    const platform::Stage& stage = platform::currentStage();
    alert.setMaxWidth(limitOr(alert.maxWidth(), scaled(stage.stageWidth())));
    alert.setMaxHeight(limitOr(alert.maxHeight(), scaled(stage.stageHeight())));
}

void DefaultTheme::headerInitializer(platform::Header& header) {
    header.setMinSize(scaled(LARGE_SIDE), scaled(LARGE_SIDE));
    padWhereUnset(header, scaledPadding(14, 14));
    header.setGap(unsetOr(header.gap(), scaled(8)));
    header.setTitleGap(scaled(12));
    header.setBackgroundSkin(
        displayObjectPropertiesInitializer(header, slicedSkin(headerSkinTextures, LARGE_SIDE, LARGE_SIDE)));
    // The width is the stage's at the moment of styling; nothing here follows a later change of
    // the stage.
    header.setSize(platform::currentStage().stageWidth(), HEADER_HEIGHT);
    displayObjectInitializer(header);
}

void DefaultTheme::cleanHeaderInitializer(platform::Header& header) {
    headerInitializer(header);
    // The background comes from `headerInitializer`, so that call has to be first. Alpha 0 only
    // hides the skin; turning touch off also keeps it from catching touches.
    if (const platform::DisplayObjectPtr& background = header.backgroundSkin()) {
        background->setAlpha(0);
        background->setTouchable(false);
    }
}

// Uses the same skin as `panelInitializer`, so that header and panel match. Unlike
// `headerInitializer`, it replaces the padding and gap outright and leaves the header's size to
// its container.
void DefaultTheme::panelHeaderInitializer(platform::Header& header) {
    header.setMinSize(scaled(LARGE_SIDE), scaled(LARGE_SIDE));
    header.setPadding(scaledPadding(18, 14));
    header.setGap(scaled(8));
    header.setTitleGap(scaled(12));
    header.setBackgroundSkin(slicedSkin(popUpBackgroundSkinTextures, LARGE_SIDE, LARGE_SIDE));
    displayObjectInitializer(header);
}

// Sets no skin, so the background of the alert shows behind the title.
void DefaultTheme::headerWithoutBackgroundInitializer(platform::Header& header) {
    header.setMinSize(scaled(LARGE_SIDE), scaled(LARGE_SIDE));
    header.setPadding(scaledPadding(14, 18));
}

void DefaultTheme::calloutInitializer(platform::Callout& callout) {
    callout.setMinSize(scaled(BUBBLE_SIDE), scaled(BUBBLE_SIDE));
    callout.setPadding(scaled(12));
    callout.setBackgroundSkin(
        displayObjectPropertiesInitializer(callout, slicedSkin(popUpBackgroundSkinTextures, BUBBLE_SIDE, BUBBLE_SIDE)));

    // Each side gets an image of its own. It is created as a plain image, so `SCALE` is applied by
    // hand.
    const auto addArrow = [&](platform::Side side, const platform::TexturePtr& texture) {
        const auto arrow = GUIUtil::createImage(texture, false);
        arrow->setScale(SCALE);
        callout.setArrow(side, displayObjectPropertiesInitializer(callout, arrow), scaled(-8));
    };
    addArrow(platform::Side::Top, calloutTopArrowSkinTexture);
    addArrow(platform::Side::Bottom, calloutBottomArrowSkinTexture);
    addArrow(platform::Side::Left, calloutLeftArrowSkinTexture);
    addArrow(platform::Side::Right, calloutRightArrowSkinTexture);
}

void DefaultTheme::panelInitializer(platform::Panel& panel) {
    setScrollerStyles(panel);
    panel.setBackgroundSkin(slicedSkin(popUpBackgroundSkinTextures, BUBBLE_SIDE, BUBBLE_SIDE));
    panel.setPadding(scaled(14));
}

void DefaultTheme::setScrollContainerStyles(platform::ScrollContainer& container) {
    setScrollerStyles(container);
}

void DefaultTheme::scrollContainerToolbarInitializer(platform::ScrollContainer& container) {
    setScrollerStyles(container);
    // Padding and gap belong to the layout made here. A container that brings its own layout keeps
    // that layout's spacing untouched.
    if (!container.layout()) {
        const auto layout = platform::create<platform::HorizontalLayout>();
        layout->setPadding(scaled(14));
        layout->setGap(scaled(8));
        container.setLayout(layout);
    }
    container.setMinSize(scaled(LARGE_SIDE), scaled(LARGE_SIDE));
    // A background set beforehand is kept.
    if (!container.backgroundSkin()) {
        container.setBackgroundSkin(slicedSkin(headerSkinTextures, LARGE_SIDE, LARGE_SIDE));
    }
    displayObjectInitializer(container);
}

void DefaultTheme::dialogBoxInitializer(DialogBox& panel) {
    panel.setBackgroundSkin(platform::create<platform::SlicedImage>(dialogBackgroundSkinTextures));
}

void DefaultTheme::defaultTemplateInitializer(DefaultTemplate& frame) {
    // Only a template whose target is a response box gets a foreground, and one already set is
    // kept. A null target fails the cast and is left alone.
    if (dynamic_cast<BaseResponseBox*>(frame.target()) && !frame.foregroundSkin()) {
        frame.setForegroundSkin((*createGUIBackgroundFunc)());
    }
}

} // namespace morvik
