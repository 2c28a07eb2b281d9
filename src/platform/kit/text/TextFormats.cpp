/*
 * Wraps any of three kinds of text format in a shared pointer and converts it to the bitmap format
 * used for drawing.
 */
#include "platform/kit/text/TextFormats.h"

namespace platform {

// Each construction from a value makes a new object, so two wrappers built from equal formats
// compare unequal.
AnyTextFormat::AnyTextFormat(BitmapFontTextFormat format)
    : _format(std::make_shared<const BitmapFontTextFormat>(std::move(format))) {}

AnyTextFormat::AnyTextFormat(ElementFormat format)
    : _format(std::make_shared<const ElementFormat>(std::move(format))) {}

AnyTextFormat::AnyTextFormat(ClassicTextFormat format)
    : _format(std::make_shared<const ClassicTextFormat>(std::move(format))) {}

BitmapFontTextFormat AnyTextFormat::resolve() const {
    constexpr double UNSTYLED_SIZE = 14;

    BitmapFontTextFormat format{nullptr, UNSTYLED_SIZE};
    if (const auto bitmap = as<BitmapFontTextFormat>()) {
        format = *bitmap;
    } else if (const auto element = as<ElementFormat>()) {
        format = {nullptr, element->fontSize, element->color};
    } else if (const auto classic = as<ClassicTextFormat>()) {
        format = {nullptr, classic->size, classic->color, classic->align, classic->letterSpacing, classic->leading};
    }
    // Covers the converted kinds, a bitmap format without a font, and no format at all.
    if (!format.font) {
        format.font = *DEFAULT_FONT;
    }
    return format;
}

} // namespace platform
