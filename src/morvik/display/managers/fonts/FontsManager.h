#pragma once

#include "morvik/display/managers/fonts/ControlFontFormat.h"
#include "platform/core/Global.h"
#include "platform/core/Object.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace morvik {

/// A text style to register. What is left out is taken from the manager's defaults.
struct FontStyle {
    std::string fontKey{};
    double size = platform::NOT_A_NUMBER;
    std::optional<platform::Color> color{};
    std::optional<platform::Color> disabledColor{};
    platform::TextAlign align = platform::TextAlign::Left;
    /// Makes it the style of all text that names none.
    bool isDefault = false;
};

/// The fonts, and the text style of each style name. Set it up before the theme: a control that has been
/// styled does not hear of later registrations. Nothing is ever taken out.
class FontsManager : public virtual platform::Object {
public:
    using Format = std::variant<std::monostate, FontFormatPtr, std::shared_ptr<const platform::ElementFormat>,
                                std::shared_ptr<const platform::BitmapFontTextFormat>>;

    // The style names that `initialize` registers.
    static constexpr std::string_view TITLE_TEXT_FORMAT = "TITLE_TEXT_FORMAT_CENTER";
    static constexpr std::string_view TITLE_TEXT_FORMAT_LEFT = "TITLE_TEXT_FORMAT_LEFT";
    static constexpr std::string_view TITLE_TEXT_FORMAT_RIGHT = "TITLE_TEXT_FORMAT_RIGHT";
    static constexpr std::string_view NORMAL_TEXT_FORMAT = "NORMAL_TEXT_FORMAT_CENTER";
    static constexpr std::string_view NORMAL_TEXT_FORMAT_LEFT = "NORMAL_TEXT_FORMAT_LEFT";
    static constexpr std::string_view NORMAL_TEXT_FORMAT_RIGHT = "NORMAL_TEXT_FORMAT_RIGHT";
    static constexpr std::string_view DEFAULT_DESCRIPTIVE_TEXT_FORMAT = "DEFAULT_DESCRIPTIVE_TEXT_CENTER_FORMAT";
    static constexpr std::string_view DEFAULT_DESCRIPTIVE_TEXT_LEFT_FORMAT = "DEFAULT_DESCRIPTIVE_TEXT_LEFT_FORMAT";
    static constexpr std::string_view DEFAULT_DESCRIPTIVE_TEXT_RIGHT_FORMAT = "DEFAULT_DESCRIPTIVE_TEXT_RIGHT_FORMAT";

    // Names and colours on offer to a game's own theme.
    static constexpr std::string_view PREFIX_DISABLE = "disable: ";
    static constexpr std::string_view DEFAULT_BMP_TEXT_FORMAT = "morvik-bitmap-default-text-renderer";
    static constexpr std::string_view DEFAULT_ELEMENT_FORMAT = "morvik-block-default-text-renderer";
    static constexpr std::string_view DEFAULT_TEXT_FORMAT = "morvik-default-text-renderer";
    static inline platform::Global<platform::Color> LIGHT_TEXT_COLOR{0xE5E5E5};
    static inline platform::Global<platform::Color> DARK_TEXT_COLOR{0x1A1816};
    static inline platform::Global<platform::Color> SELECTED_TEXT_COLOR{0xFF9900};
    static inline platform::Global<platform::Color> DISABLED_TEXT_COLOR{0x8A8A8A};
    static inline platform::Global<platform::Color> DARK_DISABLED_TEXT_COLOR{0x383430};
    static inline platform::Global<platform::Color> LIST_BACKGROUND_COLOR{0x383430};
    static inline platform::Global<platform::Color> TAB_BACKGROUND_COLOR{0x1A1816};
    static inline platform::Global<platform::Color> TAB_DISABLED_BACKGROUND_COLOR{0x292624};
    static inline platform::Global<platform::Color> GROUPED_LIST_HEADER_BACKGROUND_COLOR{0x2E2A26};
    static inline platform::Global<platform::Color> GROUPED_LIST_FOOTER_BACKGROUND_COLOR{0x2E2A26};
    static inline platform::Global<platform::Color> MODAL_OVERLAY_COLOR{0x29241E};
    static inline platform::Global<platform::Color> DRAWER_OVERLAY_COLOR{0x29241E};

    /// None before one is created; from then on it lives for the whole run.
    static FontsManager* CurrentManager() { return _current->get(); }

    /// Sizes lose their fraction. The normal size defaults to 24, and the other two to 3 above and below it.
    /// A second manager is an error.
    explicit FontsManager(double fontSize = platform::NOT_A_NUMBER, double titleFontSize = platform::NOT_A_NUMBER,
                          double descriptiveFontSize = platform::NOT_A_NUMBER,
                          std::optional<platform::Color> color = {}, std::optional<platform::Color> disabledColor = {});

    /// Registers the nine standard style names, in white and in the default font.
    void initialize();

    int fontSize() const { return _fontSize; }
    /// Fits a size to the theme's scale, in steps of 8.
    static double adjustFontSize(double size);

    /// Replaces a font of the same key.
    void addFont(std::shared_ptr<const BaseFont> font, bool isDefault = false);
    // None when there is no such font.
    const BaseFont* getFont(std::string_view key) const;
    const BaseFont* defaultFont() const { return _defaultFont.get(); }
    /// An error without a default font.
    const std::string& defaultFontName() const;

    /// No format is an error.
    static std::string getFontFormatKey(const Format& format);
    static std::string getFontFormatKey(const platform::FontDescription& description);
    static std::string getFontDescriptionKey(const platform::FontDescription& description);
    static std::string getBitmapFontKey(const platform::BitmapFontTextFormat& format);

    /// Returns the format that is kept under the key: the first one added.
    Format addFontFormat(const Format& format);
    Format getFontFormat(std::string_view key) const;

    // A style name that has a style already is an error, and so is a font that is not there.
    FontsManager& addControlFontFormat(std::string_view styleName, const FontStyle& style = {});
    FontsManager& addDetailControlFontFormat(std::string_view styleName, const FontFormatPtr& normal,
                                             const FontFormatPtr& disabled, bool isDefault = false);

    // None when there is no such style.
    const ControlFontFormat* getControlFontFormat(std::string_view styleName) const;
    const ControlFontFormat* defaultControlFontFormat() const { return _defaultControlFontFormat; }
    /// The style of the first of the control's style names that has one.
    const ControlFontFormat* searchControlFontFormat(const platform::Stylable& control) const;

    /// Applies `format`, or else the default style; an error when there is neither.
    void fontFormatInitializer(platform::Stylable& control, bool useBitmapFont,
                               const ControlFontFormat* format = nullptr) const;

    std::optional<platform::FontDescription> regularFontDescription;
    /// Of the text typed into text inputs.
    int inputFontSize = 14;
    platform::Color defaultTextColor;
    platform::Color defaultDisabledTextColor;

protected:
    void onCreated() override;

private:
    static inline platform::Global<std::shared_ptr<FontsManager>> _current;

    const BaseFont& requireFont(std::string_view key) const;

    std::shared_ptr<const BaseFont> _defaultFont;
    const ControlFontFormat* _defaultControlFontFormat = nullptr;
    int _fontSize;
    int _titleFontSize;
    int _descriptiveFontSize;
    std::map<std::string, std::shared_ptr<const BaseFont>, std::less<>> _fonts;
    std::map<std::string, Format, std::less<>> _fontFormats;
    std::map<std::string, ControlFontFormat, std::less<>> _controlFontFormats;
};

} // namespace morvik
