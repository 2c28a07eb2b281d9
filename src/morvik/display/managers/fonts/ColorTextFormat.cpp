/*
 * Makes three recoloured copies of a renderer's text format and remembers them in one list shared
 * by all callers. getColorTextFormat() reads the current format, searches the list, and clones
 * only when no entry covers it.
 */
#include "morvik/display/managers/fonts/ColorTextFormat.h"

#include "platform/kit/text/TextRenderer.h"

#include <vector>

namespace morvik {
namespace {

struct CachedVariants {
    platform::AnyTextFormat source;
    ColorTextFormat variants;

    // The variants count as well as the source. If a white format was split into green, grey and
    // red, a renderer now showing the red one finds the same three; otherwise red would become the
    // source of a new entry.
    bool covers(const platform::AnyTextFormat& format) const {
        return format == source || format == variants.positiveTextFormat() || format == variants.neutralTextFormat() ||
               format == variants.negativeTextFormat();
    }
};

platform::Global<std::vector<CachedVariants>> variantCache;

// Works on a copy, so the format that the renderer uses keeps its colour.
template <class Format>
Format recolored(Format format, platform::Color color) {
    format.color = color;
    return format;
}

} // namespace

ColorTextFormat::ColorTextFormat(platform::AnyTextFormat positive, platform::AnyTextFormat neutral,
                                 platform::AnyTextFormat negative)
    : _positiveTextFormat(std::move(positive)), _neutralTextFormat(std::move(neutral)),
      _negativeTextFormat(std::move(negative)) {}

ColorTextFormat ColorTextFormat::getColorTextFormat(platform::TextRenderer& renderer, platform::Color positiveColor,
                                                    platform::Color neutralColor, platform::Color negativeColor) {
    const platform::AnyTextFormat format = getFontFormat(renderer);
    // Colours are not compared: on a hit, those passed in have no effect.
    for (const CachedVariants& cached : *variantCache) {
        if (cached.covers(format)) {
            return cached.variants;
        }
    }
    ColorTextFormat variants(cloneFormat(format, positiveColor), cloneFormat(format, neutralColor),
                             cloneFormat(format, negativeColor));
    // Entries are not removed, so the list grows by one for each format not yet covered.
    variantCache->push_back({format, variants});
    return variants;
}

platform::AnyTextFormat ColorTextFormat::getFontFormat(platform::TextRenderer& renderer) {
    if (!renderer.isInitialized()) {
        renderer.validate();
    }
    return renderer.textFormat();
}

void ColorTextFormat::setFontFormat(platform::TextRenderer& renderer, platform::AnyTextFormat format) {
    renderer.setTextFormat(std::move(format));
}

platform::AnyTextFormat ColorTextFormat::cloneFormat(const platform::AnyTextFormat& format, platform::Color color) {
    if (const auto bitmap = format.as<platform::BitmapFontTextFormat>()) {
        return recolored(*bitmap, color);
    }
    if (const auto element = format.as<platform::ElementFormat>()) {
        return recolored(*element, color);
    }
    // A classic text format ends here, for example.
    throw platform::Error("Unknown font format.");
}

} // namespace morvik
