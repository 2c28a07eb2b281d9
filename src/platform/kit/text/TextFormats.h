#pragma once

#include "platform/core/Global.h"
#include "platform/display/text/TextLayout.h"

#include <memory>
#include <string>
#include <variant>

namespace platform {

/// Names a vector font. All such fonts are drawn with `AnyTextFormat::DEFAULT_FONT`.
struct FontDescription {
    std::string fontName = "_serif";
    std::string fontWeight = "normal";
    std::string fontPosture = "normal";
    std::string fontLookup = "device";
    std::string renderingMode = "cff";
    std::string cffHinting = "horizontalStem";

    friend bool operator==(const FontDescription&, const FontDescription&) = default;
};

/// The format of a text-block renderer.
struct ElementFormat {
    FontDescription fontDescription{};
    double fontSize = 12;
    Color color = BLACK;
};

/// The format of scrolling text and of text editors.
struct ClassicTextFormat {
    std::string font{};
    double size = 12;
    Color color = BLACK;
    TextAlign align = TextAlign::Left;
    double leading = 0;
    double letterSpacing = 0;
};

/// A shared text format of any of the three kinds, or none. Two are equal when they are the same object.
class AnyTextFormat {
public:
    /// Draws every format that has no bitmap font of its own. The application registers it with its fonts.
    static inline Global<std::shared_ptr<const BitmapFont>> DEFAULT_FONT;

    AnyTextFormat() = default;
    template <class Format>
    AnyTextFormat(std::shared_ptr<Format> format) {
        if (format) {
            _format = std::shared_ptr<const Format>(std::move(format));
        }
    }
    AnyTextFormat(BitmapFontTextFormat format);
    AnyTextFormat(ElementFormat format);
    AnyTextFormat(ClassicTextFormat format);

    explicit operator bool() const { return _format.index() != 0; }

    /// None when the format is of another kind.
    template <class Format>
    std::shared_ptr<const Format> as() const {
        const auto* format = std::get_if<std::shared_ptr<const Format>>(&_format);
        return format ? *format : nullptr;
    }

    /// What the text is really drawn with. No format gives small white text.
    BitmapFontTextFormat resolve() const;

    friend bool operator==(const AnyTextFormat&, const AnyTextFormat&) = default;

private:
    std::variant<std::monostate, std::shared_ptr<const BitmapFontTextFormat>, std::shared_ptr<const ElementFormat>,
                 std::shared_ptr<const ClassicTextFormat>>
        _format;
};

} // namespace platform
