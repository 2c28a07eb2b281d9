/*
 * Builds the small controls and textures of the interface and hands them back ready for use.
 * Factories of one kind share a helper in the unnamed namespace for their common settings, so a
 * change there reaches each of them. Buttons and picker lists both pass through
 * `applyPropertyGUI`, which adds the style and at most one listener. Picker lists, their rows and
 * their change handler read items through the same two reader functions, so a label or texture is
 * found in the same way in each place.
 */
#include "morvik/display/GUIUtil.h"

#include "morvik/data/renderers/ItemReaders.h"
#include "morvik/display/GfxUtils.h"
#include "morvik/display/components/images/ScaledImage.h"
#include "morvik/display/theme/ThemeSettings.h"
#include "platform/core/Callback.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace morvik {
namespace {

constexpr double MAX_PICTURE_ALPHA = 0.99;

// Images and loaders share this step. An alpha of 1 becomes 0.99, while 0.5 passes through
// unchanged; there is no lower bound here.
void setUpPicture(platform::DisplayObject& picture, double alpha, bool touchable) {
    picture.setTouchable(touchable);
    picture.setAlpha(std::min(alpha, MAX_PICTURE_ALPHA));
}

void setUpButton(platform::Button& button, platform::DisplayObjectPtr icon, std::string_view label,
                 std::string_view style, const TriggeredFunc& triggeredFunc) {
    button.setDefaultIcon(std::move(icon));
    button.setLabel(label);
    // The test is for an empty string, not for a visible one: a label of one blank still gets a
    // text renderer, which a later label can then use.
    button.setHasLabelTextRenderer(!label.empty());
    button.setTruncatesLabel(false);
    // Without a `triggeredFunc` this adds the style alone and leaves the button with no listener
    // from here.
    GUIUtil::applyPropertyGUI(button, style, platform::Event::TRIGGERED, triggeredFunc);
}

void setUpText(platform::TextRenderer& renderer, std::string_view text, std::string_view style, bool touchable) {
    renderer.setText(text);
    renderer.addStyleName(style);
    renderer.setTouchable(touchable);
    renderer.setTruncateToFit(false);
}

// Both texture overloads call this first, so an empty source throws in the caller's own call,
// before a texture is made. Only the length is tested, not whether the bytes form a picture.
void requireTextureSource(platform::ByteView bytes) {
    if (bytes.empty()) {
        throw platform::Error("Undefined texture source.");
    }
}

} // namespace

std::shared_ptr<platform::Image> GUIUtil::createImage(platform::TexturePtr texture, bool isScaled, double alpha,
                                                      bool touchable, double scale) {
    // Only one branch runs, so the texture is moved once. `scale` reaches the scaled image alone
    // and is ignored when `isScaled` is false.
    auto image = isScaled ? platform::create<ScaledImage>(std::move(texture), scale)
                          : platform::create<platform::Image>(std::move(texture));
    setUpPicture(*image, alpha, touchable);
    return image;
}

std::shared_ptr<platform::Image> GUIUtil::createIcon(platform::TexturePtr texture, double scale) {
    // The alpha of 1 goes through the same cap as other pictures, so an icon ends at 0.99.
    return createImage(std::move(texture), true, 1, false, scale);
}

std::shared_ptr<platform::ImageLoader> GUIUtil::createImageLoader(platform::TexturePtr texture, bool isScaled,
                                                                  double alpha, bool touchable, double scale,
                                                                  bool maintainAspectRatio) {
    auto loader = platform::create<platform::ImageLoader>();
    // A given scale is set directly on the loader. The not-a-number default counts as not given,
    // and the loader then gets a style name that leaves the scale to the theme. An unscaled loader
    // gets neither, even if a scale was passed.
    if (isScaled && platform::isGiven(scale)) {
        loader->setScale(scale);
    } else if (isScaled) {
        loader->addStyleName(ThemeSettings::IS_SCALED);
    }
    loader->setSource(std::move(texture));
    loader->setMaintainAspectRatio(maintainAspectRatio);
    setUpPicture(*loader, alpha, touchable);
    return loader;
}

std::shared_ptr<platform::Quad> GUIUtil::createQuad(platform::Color color, double alpha, bool touchable) {
    // The mask drops bits that white does not have, so transparency comes only from `alpha`.
    // Unlike a picture's, that alpha is not capped.
    auto quad = platform::create<platform::Quad>(1, 1, color & platform::WHITE);
    quad->setAlpha(alpha);
    quad->setTouchable(touchable);
    return quad;
}

std::shared_ptr<platform::Quad> GUIUtil::createColorQuad(double alpha, bool touchable) {
    return createQuad(getRandomColor(), alpha, touchable);
}

platform::Color GUIUtil::getRandomColor(platform::Color lowerColor, platform::Color upperColor) {
    return GfxUtils::getRandomColor(lowerColor, upperColor);
}

platform::Color GUIUtil::getRandomMonoColor(int lowerGrey, int upperGrey) {
    return GfxUtils::getRandomMonoColor(lowerGrey, upperGrey);
}

std::shared_ptr<platform::Button> GUIUtil::createGUIButton(platform::DisplayObjectPtr icon, std::string_view label,
                                                           std::string_view style, const TriggeredFunc& triggeredFunc) {
    auto button = platform::create<platform::Button>();
    setUpButton(*button, std::move(icon), label, style, triggeredFunc);
    return button;
}

std::shared_ptr<platform::ToggleButton>
GUIUtil::createGUIToggleButton(platform::DisplayObjectPtr icon, std::string_view label, std::string_view selectedLabel,
                               std::string_view style, const TriggeredFunc& triggeredFunc) {
    auto button = platform::create<platform::ToggleButton>();
    // With no selected label the property is left untouched, rather than set to an empty text.
    if (!selectedLabel.empty()) {
        button->setSelectedLabel(std::string(selectedLabel));
    }
    setUpButton(*button, std::move(icon), label, style, triggeredFunc);
    return button;
}

std::shared_ptr<platform::ToggleButton> GUIUtil::createGUIVolumeButton(platform::DisplayObjectPtr normalIcon,
                                                                       platform::DisplayObjectPtr muteIcon, bool isMute,
                                                                       std::string_view style,
                                                                       const TriggeredFunc& invertMuteFunc) {
    // The empty label means that the button is made without a label renderer and shows icons only.
    // `invertMuteFunc` is called on the triggered event, and `isMute` only sets the starting
    // state.
    auto button = createGUIToggleButton(std::move(normalIcon), {}, {}, style, invertMuteFunc);
    button->setSelected(isMute);
    button->setDefaultSelectedIcon(std::move(muteIcon));
    return button;
}

std::shared_ptr<platform::ToggleButton> GUIUtil::createGUILoginButton(platform::EventDispatcher& dispatcher,
                                                                      std::string_view loginEventType,
                                                                      const LoginButtonOptions& options) {
    auto button =
        createGUIToggleButton(options.icon, options.label, options.selectedLabel, options.style, options.triggeredFunc);
    // With toggling off, a tap still calls `triggeredFunc` but leaves the selection alone, so that
    // the button shows the login state and not the number of taps.
    button->setToggle(false);
    // The same icon object is used for all three selected states, so the button looks the same
    // while it is hovered or pressed.
    for (const auto state : {platform::ControlState::Up, platform::ControlState::Hover, platform::ControlState::Down}) {
        button->setIcon(state, true, options.selectedIcon);
    }

    // The listeners capture a plain pointer, because a shared one would let the dispatcher's
    // closures keep the button alive. They react to events from now on: if the login has already
    // happened, the caller has to select the button itself.
    platform::ToggleButton* target = button.get();
    dispatcher.addEventListener(loginEventType, target, [target] { target->setSelected(true); });
    if (!options.logoutEventType.empty()) {
        dispatcher.addEventListener(options.logoutEventType, target, [target] { target->setSelected(false); });
    }
    return button;
}

std::shared_ptr<platform::TextRenderer> GUIUtil::createGUIRenderer(std::string_view text, std::string_view style,
                                                                   bool touchable) {
    auto renderer = platform::TextRenderer::createDefault();
    // The default factory may yield nothing, and the text block renderer then stands in, so the
    // set-up below has an object to work on.
    if (!renderer) {
        renderer = platform::create<platform::TextBlockTextRenderer>();
    }
    setUpText(*renderer, text, style, touchable);
    return renderer;
}

std::shared_ptr<platform::TextRenderer> GUIUtil::createGUIRendererWithFormat(const platform::AnyTextFormat& format,
                                                                             std::string_view text,
                                                                             std::string_view style, bool touchable) {
    std::shared_ptr<platform::TextRenderer> renderer;
    // The kind of format decides the renderer, since each renderer is paired here with its own
    // format type. An unknown kind throws before anything is created.
    if (format.as<platform::BitmapFontTextFormat>()) {
        renderer = platform::create<platform::BitmapFontTextRenderer>();
    } else if (format.as<platform::ElementFormat>()) {
        renderer = platform::create<platform::TextBlockTextRenderer>();
    } else {
        throw platform::Error("Unknown font format.");
    }
    renderer->setTextFormat(format);
    setUpText(*renderer, text, style, touchable);
    return renderer;
}

std::shared_ptr<platform::Alert> GUIUtil::createAlert(std::string_view message, std::string_view title,
                                                      const std::vector<AlertButton>& buttonList,
                                                      platform::AlertOptions options) {
    // The arguments replace any message and title already in `options`, whereas the buttons are
    // added after those it already holds. With the upper-case setting on, a title of "Notice" is
    // shown as "NOTICE".
    options.message = message;
    options.title = AUTO_ALERT_TITLE_UPPER_CASE ? platform::toUpperCase(title) : std::string(title);
    for (const AlertButton& button : buttonList) {
        options.buttons.push_back({button.label, button.triggered.handler()});
    }
    // A factory supplied by the caller wins; the theme's overlay is only the fallback.
    if (!options.overlayFactory) {
        options.overlayFactory = *ThemeSettings::createPopUpOverlayFunc;
    }
    return platform::Alert::show(std::move(options));
}

platform::TexturePtr GUIUtil::createAutoRestoreTexture(platform::Bitmap bitmap, double scale) {
    // The check has to come before the move, which gives the pixels away.
    requireTextureSource(bitmap.pixels);
    return platform::Texture::fromBitmap(std::move(bitmap), scale);
}

platform::TexturePtr GUIUtil::createAutoRestoreTexture(platform::ByteView file, double scale,
                                                       platform::Callback<void(platform::TexturePtr)> onUploaded) {
    requireTextureSource(file);
    return platform::Texture::fromFile(file, scale, std::move(onUploaded));
}

std::shared_ptr<platform::TextureAtlas>
GUIUtil::createAutoRestoreTextureAtlas(platform::ByteView file, std::string_view descriptionXml,
                                       platform::Callback<void(platform::TexturePtr)> onUploaded) {
    // The texture is made first, so an empty file throws before there is an atlas. It is made at a
    // scale of 1, and the bytes must stay alive for as long as the atlas uses that texture.
    return std::make_shared<platform::TextureAtlas>(createAutoRestoreTexture(file, 1, std::move(onUploaded)),
                                                    descriptionXml);
}

std::shared_ptr<platform::PickerList> GUIUtil::createGUIPickerList(std::shared_ptr<platform::ListCollection> data,
                                                                   const PickerListOptions& options) {
    auto picker = platform::create<platform::PickerList>();
    picker->labelFunction = readItemLabel;
    picker->setDataProvider(std::move(data));
    // An index of -1 means no selection. It is set once the data is in place, and the change
    // listener is added only afterwards, so that the set-up itself comes before anyone listens.
    picker->setSelectedIndex(-1);
    if (options.buttonFactory) {
        picker->setButtonFactory(options.buttonFactory);
    }
    // Row settings belong to the list that pops up, not to the picker. Without a factory in the
    // options the list keeps its own: `defaultItemRendererFactory` has to be passed explicitly,
    // just as `defaultPickerListChangeHandler` has to be passed as the change handler.
    if (options.itemRendererFactory) {
        picker->popUpList().setItemRendererFactory(options.itemRendererFactory);
    }
    applyPropertyGUI(*picker, options.style, platform::Event::CHANGE, options.changeHandler);
    if (!options.itemRendererStyle.empty()) {
        picker->popUpList().setItemRendererStyleName(options.itemRendererStyle);
    }
    return picker;
}

void GUIUtil::defaultPickerListChangeHandler(platform::Event& event) {
    // The cast is to a reference, so using this handler on anything but a picker list throws
    // `std::bad_cast`.
    const auto& picker = dynamic_cast<platform::PickerList&>(*event.currentTarget());
    const platform::TexturePtr texture = readItemTexture(picker.selectedItem());
    // An item without a texture, or no selected item to supply one, leaves the icon of the earlier
    // selection on the button.
    if (!texture) {
        return;
    }
    platform::Button& button = picker.button();
    // An existing image only has its texture swapped, which keeps its scale and other settings. A
    // missing icon, or one of another type, fails the cast and is replaced by a new image, scaled
    // if the picker carries the theme's style name.
    if (auto* icon = dynamic_cast<platform::Image*>(button.defaultIcon().get())) {
        icon->setTexture(texture);
    } else if (picker.hasStyleName(ThemeSettings::IS_SCALED)) {
        button.setDefaultIcon(platform::create<ScaledImage>(texture));
    } else {
        button.setDefaultIcon(platform::create<platform::Image>(texture));
    }
}

platform::ItemRenderer::Factory GUIUtil::defaultItemRendererFactory(bool hasLabel, bool hasIcon) {
    // The two flags are captured by value, so the factory can be kept and called long after this
    // function returns. Each call makes a separate renderer.
    return [hasLabel, hasIcon] {
        auto renderer = platform::create<platform::ListItemRenderer>();
        renderer->itemHasLabel = hasLabel;
        renderer->labelFunction = readItemLabel;
        renderer->itemHasIcon = hasIcon;
        renderer->iconSourceFunction = readItemTexture;
        return renderer;
    };
}

platform::Control& GUIUtil::applyPropertyGUI(platform::Control& control, std::string_view style,
                                             std::string_view eventType, const TriggeredFunc& listener) {
    control.addStyleName(style);
    // Both a listener and an event type are needed; if either is missing, only the style is
    // applied. The control is returned so that calls can be chained.
    if (listener && !eventType.empty()) {
        control.addEventListener(eventType, listener.handler());
    }
    return control;
}

} // namespace morvik
