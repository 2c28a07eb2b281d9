/*
 * Registers fonts, text formats and named control styles, and applies those styles to controls. A
 * style needs its font, so fonts are added before initialize() or addControlFontFormat() is
 * called. addControlFontFormat() builds an enabled and a disabled format, and
 * addDetailControlFontFormat() stores them through addFontFormat(), which keeps one object per
 * key. A control is then styled by fontFormatInitializer(), with a given style or the default one.
 */
#include "morvik/display/managers/fonts/FontsManager.h"

#include "morvik/display/theme/ThemeSettings.h"
#include "platform/core/Text.h"
#include "platform/kit/core/Stylable.h"

#include <algorithm>

namespace morvik {
namespace {

constexpr int DEFAULT_FONT_SIZE = 24;
// With the default of 24, titles get 27 and descriptive text 21.
constexpr int FONT_SIZE_STEP = 3; // between descriptive, normal and title text
constexpr platform::Color DEFAULT_DISABLED_COLOR = 0x999999;

int wholeSize(double size, int fallback) {
    return platform::isGiven(size) ? platform::toInt32(size) : fallback;
}

// Null both when the variant holds another type and when it holds a null pointer of this type.
template <class Format>
const Format* formatIn(const FontsManager::Format& format) {
    const auto* held = std::get_if<std::shared_ptr<const Format>>(&format);
    return held ? held->get() : nullptr;
}

} // namespace

// The title and descriptive sizes fall back on `_fontSize`, so the class must declare it before
// them. A font size of 30 given alone leads to 33 and 27.
FontsManager::FontsManager(double fontSize, double titleFontSize, double descriptiveFontSize,
                           std::optional<platform::Color> color, std::optional<platform::Color> disabledColor)
    : defaultTextColor(color.value_or(platform::WHITE)),
      defaultDisabledTextColor(disabledColor.value_or(DEFAULT_DISABLED_COLOR)),
      _fontSize(wholeSize(fontSize, DEFAULT_FONT_SIZE)),
      _titleFontSize(wholeSize(titleFontSize, _fontSize + FONT_SIZE_STEP)),
      _descriptiveFontSize(wholeSize(descriptiveFontSize, _fontSize - FONT_SIZE_STEP)) {
    if (CurrentManager()) {
        throw platform::Error();
    }
}

// The constructor only tests for an earlier manager; the new one is registered here.
void FontsManager::onCreated() {
    _current = platform::shared(this);
}

// Can run only once for a manager, since a style name that is already taken is an error.
void FontsManager::initialize() {
    const auto add = [this](std::string_view name, double size, platform::TextAlign align) {
        // White is given for both states, so these styles ignore the default text colours and do
        // not turn grey when disabled. The left-aligned normal style becomes the fallback of
        // fontFormatInitializer().
        addControlFontFormat(name, {.size = size,
                                    .color = platform::WHITE,
                                    .disabledColor = platform::WHITE,
                                    .align = align,
                                    .isDefault = name == NORMAL_TEXT_FORMAT_LEFT});
    };
    add(TITLE_TEXT_FORMAT, _titleFontSize, platform::TextAlign::Center);
    add(TITLE_TEXT_FORMAT_LEFT, _titleFontSize, platform::TextAlign::Left);
    add(TITLE_TEXT_FORMAT_RIGHT, _titleFontSize, platform::TextAlign::Right);
    add(NORMAL_TEXT_FORMAT, _fontSize, platform::TextAlign::Center);
    add(NORMAL_TEXT_FORMAT_LEFT, _fontSize, platform::TextAlign::Left);
    add(NORMAL_TEXT_FORMAT_RIGHT, _fontSize, platform::TextAlign::Right);
    add(DEFAULT_DESCRIPTIVE_TEXT_LEFT_FORMAT, _descriptiveFontSize, platform::TextAlign::Left);
    add(DEFAULT_DESCRIPTIVE_TEXT_RIGHT_FORMAT, _descriptiveFontSize, platform::TextAlign::Right);
    add(DEFAULT_DESCRIPTIVE_TEXT_FORMAT, _descriptiveFontSize, platform::TextAlign::Center);
}

double FontsManager::adjustFontSize(double size) {
    constexpr double GRID = 8;
    // Rounds the scaled size to a multiple of 8, at least 4, and adds 4. A scaled size of 30 gives
    // 3.75, so 4 * 8 + 4 = 36; a scaled size of 3 rounds to 0, is raised to 4 and ends as 8.
    return std::max(GRID / 2, platform::roundHalfUp(size * ThemeSettings::SCALE / GRID) * GRID) + GRID / 2;
}

void FontsManager::addFont(std::shared_ptr<const BaseFont> font, bool isDefault) {
    if (isDefault) {
        _defaultFont = font;
        // This default is shared by all text formats. A default font without a bitmap font leaves
        // the previous one in force.
        if (font->hasBitmapFont()) {
            platform::AnyTextFormat::DEFAULT_FONT = font->bitmapFont();
        }
    }
    const std::string key = font->key();
    // A font with the same key is replaced, but formats already built keep the old font's data,
    // and `_defaultFont` changes only through `isDefault`.
    _fonts.insert_or_assign(key, std::move(font));
}

const BaseFont* FontsManager::getFont(std::string_view key) const {
    const auto found = _fonts.find(key);
    return found == _fonts.end() ? nullptr : found->second.get();
}

// An empty key asks for the default font. Unlike getFont(), this throws when nothing is found.
const BaseFont& FontsManager::requireFont(std::string_view key) const {
    const BaseFont* font = key.empty() ? defaultFont() : getFont(key);
    if (!font) {
        throw platform::Error(key.empty() ? "No default font." : "No such font: " + std::string(key));
    }
    return *font;
}

const std::string& FontsManager::defaultFontName() const {
    return requireFont({}).fontDescription().fontName;
}

std::string FontsManager::getFontFormatKey(const Format& format) {
    if (const auto* style = formatIn<FontFormat>(format)) {
        return style->key();
    }
    if (const auto* element = formatIn<platform::ElementFormat>(format)) {
        return getFontDescriptionKey(element->fontDescription);
    }
    if (const auto* bitmap = formatIn<platform::BitmapFontTextFormat>(format)) {
        return getBitmapFontKey(*bitmap);
    }
    // Reached by a null pointer of any of the three types too.
    throw platform::Error();
}

std::string FontsManager::getFontFormatKey(const platform::FontDescription& description) {
    return getFontDescriptionKey(description);
}

// Size and colour are not part of this key, so formats that differ only in these share it. The
// same holds for getBitmapFontKey().
std::string FontsManager::getFontDescriptionKey(const platform::FontDescription& description) {
    return platform::join({description.fontName, description.fontWeight, description.fontPosture,
                           description.fontLookup, description.renderingMode, description.cffHinting},
                          "_");
}

std::string FontsManager::getBitmapFontKey(const platform::BitmapFontTextFormat& format) {
    if (!format.font) {
        throw platform::Error();
    }
    return format.font->name();
}

FontsManager::Format FontsManager::addFontFormat(const Format& format) {
    // The first format under a key stays, and the caller gets that one back instead of its own.
    const auto [kept, isNew] = _fontFormats.try_emplace(getFontFormatKey(format), format);
    // Only a new style registers its element and bitmap forms, so adding an equal style again
    // changes nothing. The nested calls go no deeper, because those forms are not styles
    // themselves.
    if (const auto* style = formatIn<FontFormat>(format); style && isNew) {
        addFontFormat(style->elementFormat());
        if (style->bitmapFontTextFormat()) {
            addFontFormat(style->bitmapFontTextFormat());
        }
    }
    return kept->second;
}

FontsManager::Format FontsManager::getFontFormat(std::string_view key) const {
    const auto found = _fontFormats.find(key);
    return found == _fontFormats.end() ? Format() : found->second;
}

FontsManager& FontsManager::addControlFontFormat(std::string_view styleName, const FontStyle& style) {
    const BaseFont& font = requireFont(style.fontKey);
    // The two formats differ only in colour; a size that is not given becomes `_fontSize`.
    const auto inColor = [&](platform::Color color) {
        return std::make_shared<const FontFormat>(font, platform::givenOr(style.size, _fontSize), color, style.align);
    };
    return addDetailControlFontFormat(styleName, inColor(style.color.value_or(defaultTextColor)),
                                      inColor(style.disabledColor.value_or(defaultDisabledTextColor)), style.isDefault);
}

FontsManager& FontsManager::addDetailControlFontFormat(std::string_view styleName, const FontFormatPtr& normal,
                                                       const FontFormatPtr& disabled, bool isDefault) {
    // Tested before anything is stored, so a refused name leaves no formats behind.
    if (getControlFontFormat(styleName)) {
        throw platform::Error();
    }
    // Takes the stored formats rather than the arguments, so control styles with equal text share
    // one object.
    const auto keptNormal = std::get<FontFormatPtr>(addFontFormat(normal));
    const auto keptDisabled = std::get<FontFormatPtr>(addFontFormat(disabled));
    const auto added = _controlFontFormats.try_emplace(std::string(styleName), keptNormal, keptDisabled).first;
    if (isDefault) {
        // Points into the container, which must therefore keep its elements in place when more are
        // added.
        _defaultControlFontFormat = &added->second;
    }
    return *this;
}

const ControlFontFormat* FontsManager::getControlFontFormat(std::string_view styleName) const {
    const auto found = _controlFontFormats.find(styleName);
    return found == _controlFontFormats.end() ? nullptr : &found->second;
}

const ControlFontFormat* FontsManager::searchControlFontFormat(const platform::Stylable& control) const {
    // The order of the names matters: the first one with a registered style wins. A null result
    // can go straight to fontFormatInitializer(), which then uses the default.
    for (const std::string& name : control.styleNameList()) {
        if (const ControlFontFormat* format = getControlFontFormat(name)) {
            return format;
        }
    }
    return nullptr;
}

void FontsManager::fontFormatInitializer(platform::Stylable& control, bool useBitmapFont,
                                         const ControlFontFormat* format) const {
    const ControlFontFormat* chosen = format ? format : _defaultControlFontFormat;
    // Happens when no style has been added as the default, for instance before initialize().
    if (!chosen) {
        throw platform::Error("No default text style.");
    }
    chosen->apply(control, useBitmapFont);
}

} // namespace morvik
