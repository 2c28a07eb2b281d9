/*
 * Builds the shared parts of a theme and records what style names mean for skins, controls and
 * sticky icons. The factories and skin builders are static and keep no state; lengths given to
 * them are multiplied by the theme's scale. The add methods fill three stores: skin properties,
 * control styles and sticky icon offsets. The last is searched by an icon's style names in
 * applyStickyIconOffset, so an offset has to be added before the icon is styled.
 */
#include "morvik/display/theme/BaseTheme.h"

#include "morvik/display/IDisplayAnimation.h"
#include "morvik/display/Unset.h"
#include "morvik/display/components/images/StickyIcon.h"
#include "platform/display/tree/SlicedImage.h"
#include "platform/kit/core/SkinnedControl.h"
#include "platform/kit/edit/TextEditor.h"
#include "platform/kit/media/ImageLoader.h"
#include "platform/kit/scroll/ScrollBar.h"
#include "platform/kit/text/TextRenderer.h"

namespace morvik {
namespace {

constexpr double LOADER_ALPHA = 0.99;

} // namespace

std::shared_ptr<platform::TextRenderer> BaseTheme::bitmapTextRendererFactory() {
    auto renderer = platform::create<platform::BitmapFontTextRenderer>();
    renderer->setSmoothing(TEXT_SMOOTHING);
    return renderer;
}

std::shared_ptr<platform::TextRenderer> BaseTheme::blockTextRendererFactory() {
    return platform::create<platform::TextBlockTextRenderer>();
}

std::shared_ptr<platform::TextEditor> BaseTheme::textEditorFactory() {
    auto editor = platform::create<platform::TextEditor>();
    editor->setMultiline(true);
    return editor;
}

std::shared_ptr<platform::TextEditor> BaseTheme::stepperTextEditorFactory() {
    return platform::create<platform::TextEditor>();
}

std::shared_ptr<platform::ScrollBar> BaseTheme::scrollBarFactory() {
    return platform::create<platform::ScrollBar>();
}

platform::DisplayObjectPtr BaseTheme::popUpOverlayFactory() {
    return buildPopUpOverlayFunc(MODAL_OVERLAY_COLOR, MODAL_OVERLAY_ALPHA)();
}

std::shared_ptr<platform::ImageLoader> BaseTheme::textureValueTypeHandler(platform::TexturePtr value,
                                                                          const platform::DisplayObjectPtr& old) {
    // The cast gives null both for no old object and for one of another kind. A loader that is
    // reused keeps its other settings; only the source is set.
    auto loader = std::dynamic_pointer_cast<platform::ImageLoader>(old);
    if (!loader) {
        loader = platform::create<platform::ImageLoader>();
    }
    loader->setSource(std::move(value));
    return loader;
}

std::shared_ptr<platform::ImageLoader> BaseTheme::scaledImageLoaderFactory() {
    auto loader = unscaledImageLoaderFactory();
    loader->setTextureScale(SCALE_ICON);
    return loader;
}

std::shared_ptr<platform::ImageLoader> BaseTheme::unscaledImageLoaderFactory() {
    auto loader = platform::create<platform::ImageLoader>();
    loader->setAlpha(LOADER_ALPHA);
    loader->setSmoothing(ICON_SMOOTHING);
    return loader;
}

platform::Insets BaseTheme::scaledPadding(double vertical, double horizontal) {
    // The sides run left, top, right, bottom, so the horizontal padding comes first. At a scale of
    // 0.5, a vertical 10 and a horizontal 20 give 10, 5, 10, 5.
    return {scaled(horizontal), scaled(vertical), scaled(horizontal), scaled(vertical)};
}

void BaseTheme::padWhereUnset(platform::SkinnedControl& control, const platform::Insets& padding) {
    const platform::Insets& own = control.padding();
    // Each side is decided by itself: a left padding that was set stays, while an unset top takes
    // the given one.
    control.setPadding({unsetOr(own.left, padding.left), unsetOr(own.top, padding.top),
                        unsetOr(own.right, padding.right), unsetOr(own.bottom, padding.bottom)});
}

std::shared_ptr<platform::SlicedImage> BaseTheme::slicedSkin(const platform::SlicedTexture& slices) {
    return platform::create<platform::SlicedImage>(slices, *SCALE);
}

std::shared_ptr<platform::SlicedImage> BaseTheme::slicedSkin(const platform::SlicedTexture& slices, double width,
                                                             double height) {
    auto skin = slicedSkin(slices);
    skin->setSize(scaled(width), scaled(height));
    return skin;
}

platform::SkinProperties BaseTheme::skinProperties(double width, double height) {
    return {.width = scaled(width), .height = scaled(height), .textureScale = SCALE};
}

platform::SkinProperties BaseTheme::defaultButtonSkinSelectorProperties() {
    return skinProperties(CONTROL_SIDE, CONTROL_SIDE);
}

void BaseTheme::addDisplayObjectProperty(std::string_view styleName, std::string_view propertyName,
                                         platform::Value value) {
    _displayObjectPropertyList.add(styleName, propertyName, std::move(value));
}

void BaseTheme::addButtonSize(std::string_view name, double width, double height) {
    addDisplayObjectProperty(name, "width", width);
    addDisplayObjectProperty(name, "height", height);
}

void BaseTheme::addDisplayObjectSkinColor(std::string_view name, platform::Color color) {
    addDisplayObjectProperty(name, "color", color);
}

void BaseTheme::addDisplayObjectScale(std::string_view name, double scale) {
    // Both axes get the same factor, so the skin keeps its proportions.
    addDisplayObjectProperty(name, "scaleX", scale);
    addDisplayObjectProperty(name, "scaleY", scale);
}

void BaseTheme::addDisplayObjectSkinAlpha(std::string_view name, double alpha) {
    addDisplayObjectProperty(name, "alpha", alpha);
}

void BaseTheme::addDisplayObjectStyle(std::string_view styleName, std::string_view propertyName,
                                      platform::Value value) {
    _displayObjectStyleList.add(styleName, propertyName, std::move(value));
}

void BaseTheme::addStickyIconOffsetRatio(std::string_view name, double offsetXRatio, double offsetYRatio) {
    // One map holds both kinds of offset, told apart by type: a Point holds ratios, a Rectangle
    // holds distances from edges. Adding a name again replaces its entry, whichever kind it was.
    _stickyIconOffsets[std::string(name)] = platform::Point{offsetXRatio, offsetYRatio};
}

void BaseTheme::addStickyIconOffset(std::string_view name, Border border, double offsetX, double offsetY) {
    const bool isLeft = hasEdge(border, Border::LEFT);
    const bool isTop = hasEdge(border, Border::TOP);
    const double left = isLeft ? offsetX : 0;
    const double top = isTop ? offsetY : 0;
    // Left wins over right, and top over bottom, when a border names both, so an axis has at most
    // one distance.
    const double right = !isLeft && hasEdge(border, Border::RIGHT) ? offsetX : 0;
    const double bottom = !isTop && hasEdge(border, Border::BOTTOM) ? offsetY : 0;
    // Width and height are stored as differences, so that x plus width gives back the right
    // distance. Offsets 5 and 3 become 0, 0, 5, 3 for right and bottom, and 5, 3, -5, -3 for left
    // and top.
    _stickyIconOffsets[std::string(name)] = platform::Rectangle{left, top, right - left, bottom - top};
}

void BaseTheme::applyStickyIconOffset(StickyIcon& icon) const {
    // The first style name with an entry decides, and later ones are not looked at. Without a
    // match the icon keeps the offset it had.
    for (const std::string& name : icon.styleNameList()) {
        if (const auto found = _stickyIconOffsets.find(name); found != _stickyIconOffsets.end()) {
            std::visit([&icon](const auto& offset) { icon.offset = offset; }, found->second);
            return;
        }
    }
}

void BaseTheme::setAnimationStyle(IDisplayAnimation& target) {
    // The pointers name virtual methods, so a derived theme that overrides them has its own
    // animations played.
    target.setShowAnimationFunc(platform::guarded(this, &BaseTheme::defaultShowAnimation));
    target.setHideAnimationFunc(platform::guarded(this, &BaseTheme::defaultHideAnimation));
}

} // namespace morvik
