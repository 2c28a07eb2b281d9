/*
 * Binds initializer methods to text renderers, labels, scrolling text and text fields, and
 * implements those methods. Renderers and scrolling text get a font format only where they have
 * none, while text inputs have their editor's format set outright. Both paths read the current
 * fonts manager, so one must exist before the first control that needs a format is styled.
 * Registration only stores the bindings and does not touch the fonts itself.
 */
#include "morvik/display/managers/fonts/FontsManager.h"
#include "morvik/display/theme/DefaultTheme.h"
#include "morvik/display/theme/SkinSet.h"
#include "platform/display/tree/SlicedImage.h"
#include "platform/kit/edit/TextArea.h"
#include "platform/kit/edit/TextInput.h"
#include "platform/kit/list/ItemRenderer.h"
#include "platform/kit/popup/Alert.h"
#include "platform/kit/range/NumericStepper.h"
#include "platform/kit/text/Label.h"
#include "platform/kit/text/ScrollText.h"

namespace morvik {
namespace {

constexpr double INPUT_WIDTH = 264;
constexpr platform::Color INPUT_TINT = 0x777777;

// Asks for the current manager on each call and keeps no copy, so a manager installed later is
// picked up by the next control. Callers can use the reference without a null check, because a
// missing manager ends in an exception.
const FontsManager& requireFonts() {
    const FontsManager* fonts = FontsManager::CurrentManager();
    if (!fonts) {
        throw platform::Error("Create the fonts manager before styling text.");
    }
    return *fonts;
}

// A format that the control already carries wins. In that case the fonts manager is not even
// looked up, so such a control can be styled before a manager exists.
void formatWhereUnset(platform::TextStyled& text, bool useBitmapFont) {
    if (!text.textFormat()) {
        const FontsManager& fonts = requireFonts();
        fonts.fontFormatInitializer(text, useBitmapFont, fonts.searchControlFontFormat(text));
    }
}

platform::ClassicTextFormat typedTextFormat(platform::TextAlign align) {
    const FontsManager& fonts = requireFonts();
    // The explicit cast is there because a braced initialiser rejects implicit narrowing, such as
    // a run-time int turned into a double.
    return {.font = "_sans",
            .size = static_cast<double>(fonts.inputFontSize),
            .color = fonts.defaultTextColor,
            .align = align};
}

} // namespace

void DefaultTheme::registerTextStyles() {
    using platform::BitmapFontTextRenderer, platform::TextBlockTextRenderer, platform::TextInput;

    setDefaultStyle<TextBlockTextRenderer>(this, &DefaultTheme::itemRendererAccessoryLabelInitializer);
    // Alert messages are registered for both renderer classes with the same method, which finds
    // out by itself which of the two it was given.
    setStyle<TextBlockTextRenderer>(platform::Alert::MESSAGE_STYLE, this, &DefaultTheme::alertMessageInitializer);
    setDefaultStyle<BitmapFontTextRenderer>(this, &DefaultTheme::bmpItemRendererAccessoryLabelInitializer);
    setStyle<BitmapFontTextRenderer>(platform::ItemRenderer::ACCESSORY_LABEL_STYLE, this,
                                     &DefaultTheme::bmpItemRendererAccessoryLabelInitializer);
    setStyle<BitmapFontTextRenderer>(platform::Alert::MESSAGE_STYLE, this, &DefaultTheme::alertMessageInitializer);

    setDefaultStyle<platform::Label>(this, &DefaultTheme::labelInitializer);
    setDefaultStyle<platform::ScrollText>(this, &DefaultTheme::scrollTextInitializer);
    setDefaultStyle<TextInput>(this, &DefaultTheme::textInputInitializer);
    // The stepper's field has a style name of its own, so it gets the centred, read-only look and
    // not the default one for text inputs.
    setStyle<TextInput>(platform::NumericStepper::TEXT_INPUT_STYLE, this,
                        &DefaultTheme::numericStepperTextInputInitializer);
    setDefaultStyle<platform::TextArea>(this, &DefaultTheme::setTextAreaStyles);
}

void DefaultTheme::labelInitializer(platform::Label& label) {
    displayObjectInitializer(label);
}

void DefaultTheme::bmpItemRendererAccessoryLabelInitializer(platform::TextRenderer& renderer) {
    formatWhereUnset(renderer, true);
}

void DefaultTheme::itemRendererAccessoryLabelInitializer(platform::TextRenderer& renderer) {
    formatWhereUnset(renderer, false);
}

// Picks the formatting by the renderer's run-time type, then turns on word wrap whether or not a
// format was already present. A renderer of neither class raises an error before wrapping is set,
// so supporting a third class takes a branch here as well as a registration.
void DefaultTheme::alertMessageInitializer(platform::TextRenderer& renderer) {
    if (dynamic_cast<platform::BitmapFontTextRenderer*>(&renderer)) {
        bmpItemRendererAccessoryLabelInitializer(renderer);
    } else if (dynamic_cast<platform::TextBlockTextRenderer*>(&renderer)) {
        itemRendererAccessoryLabelInitializer(renderer);
    } else {
        throw platform::Error();
    }
    renderer.setWordWrap(true);
}

void DefaultTheme::scrollTextInitializer(platform::ScrollText& text) {
    setScrollerStyles(text);
    // Passing false asks for the non-bitmap kind of format, as for text block renderers.
    formatWhereUnset(text, false);
    text.setPadding(10);
}

void DefaultTheme::textInputInitializer(platform::TextInput& input) {
    input.setMinSize(scaled(CONTROL_SIDE), scaled(CONTROL_SIDE));
    input.setMinTouchSize(scaled(CONTROL_SIDE), scaled(CONTROL_SIDE));
    input.setPadding(scaled(8));
    // Unlike formatWhereUnset, this replaces whatever format the editor had.
    input.editor().setTextFormat(typedTextFormat(platform::TextAlign::Left));

    // Each state gets a skin object of its own, because tint and opacity are set on the object.
    // The resting and focused skins share the tint, but only the resting one is set to 75%
    // opacity, which sets the two states apart. The disabled skin is left untinted.
    const auto resting = slicedSkin(insetBackgroundSkinTextures, INPUT_WIDTH, CONTROL_SIDE);
    resting->setColor(INPUT_TINT);
    resting->setAlpha(0.75);
    input.setBackgroundSkin(resting);

    const auto focused = slicedSkin(insetBackgroundFocusSkinTextures, INPUT_WIDTH, CONTROL_SIDE);
    focused->setColor(INPUT_TINT);
    input.setSkin(platform::ControlState::Focused, false, focused);

    input.setSkin(platform::ControlState::Disabled, false,
                  slicedSkin(insetBackgroundDisabledSkinTextures, INPUT_WIDTH, CONTROL_SIDE));
    displayObjectInitializer(input);
}

// The field only displays the number: it is not editable, its text is centred, and its skins start
// from a square instead of the wide input shape. No focused skin is set here.
void DefaultTheme::numericStepperTextInputInitializer(platform::TextInput& input) {
    input.setMinSize(scaled(CONTROL_SIDE), scaled(CONTROL_SIDE));
    input.setMinTouchSize(scaled(CONTROL_SIDE), scaled(CONTROL_SIDE));
    input.setPadding(scaledPadding(14, 16));
    input.setEditable(false);
    input.editor().setTextFormat(typedTextFormat(platform::TextAlign::Center));
    input.setBackgroundSkin(slicedSkin(insetBackgroundSkinTextures, CONTROL_SIDE, CONTROL_SIDE));
    input.setSkin(platform::ControlState::Disabled, false,
                  slicedSkin(insetBackgroundDisabledSkinTextures, CONTROL_SIDE, CONTROL_SIDE));
}

void DefaultTheme::setTextAreaStyles(platform::TextArea& area) {
    setScrollerStyles(area);
    // Designated initialisers must follow the order in which SkinSet declares its fields, so a new
    // entry has to go in at its declared place.
    const SkinSet skins{.up = insetBackgroundSkinTextures,
                        .disabled = insetBackgroundDisabledSkinTextures,
                        .focused = insetBackgroundFocusSkinTextures,
                        .properties = skinProperties(LARGE_SIDE, LARGE_SIDE)};
    area.setSkinSelector(skins.toSelector());
    displayObjectInitializer(area);
}

} // namespace morvik
