/*
 * Copies the coverage of each glyph out of an atlas once, then measures lines and blends them into
 * bitmaps on the processor. width() and draw() move a pen with the same advance(), so a measured
 * line and a drawn one agree. draw() places the glyphs at baked size, sums their coverage into one
 * cell for each square of k by k pixels, and blends each cell into the picture as one pixel.
 */
#include "desktop/video/Lettering.h"

#include "desktop/video/SdlImageCodec.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/core/Xml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

constexpr int CHANNELS = 4;

int whole(double value) {
    return static_cast<int>(std::lround(value));
}

/// The index of a pixel in rows of `width`; none of them is below zero.
std::size_t indexOf(int x, int y, int width) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

/// Rounds down to a multiple of `step`, also below zero.
int floorTo(int value, int step) {
    // Division alone would round towards zero. For -3 and a step of 2 this gives -(4 / 2 * 2) =
    // -4.
    return value >= 0 ? value / step * step : -((-value + step - 1) / step * step);
}

} // namespace

Lettering::Lettering(const Source& source) : _font(source.fontXml) {
    const std::optional<platform::Bitmap> atlas = SdlImageCodec().decode(source.atlasPicture);
    if (!atlas) {
        throw platform::Error("The letters' picture cannot be read.");
    }
    const pugi::xml_document regions = platform::parseXml(source.atlasXml);
    // pugixml wants a terminated name, which a string_view does not promise, hence the copy.
    const pugi::xml_node region =
        regions.document_element().find_child_by_attribute("region", "name", std::string(source.region).c_str());
    if (!region) {
        throw platform::Error("The letters are not in their atlas.");
    }
    const int regionX = whole(platform::numberAttribute(region, "x"));
    const int regionY = whole(platform::numberAttribute(region, "y"));

    for (const auto& [code, described] : _font.glyphs()) {
        Glyph glyph{.left = whole(described.area.x),
                    .top = whole(described.area.y),
                    .width = whole(described.area.width),
                    .height = whole(described.area.height),
                    .advance = described.advance};
        // The glyph's place is relative to the region, so the region's corner is added to reach
        // the atlas.
        const int fromX = regionX + whole(described.plain.x);
        const int fromY = regionY + whole(described.plain.y);
        // The copy below indexes the atlas without bounds checks and relies on this one.
        if (glyph.width < 0 || glyph.height < 0 || fromX < 0 || fromY < 0 || fromX + glyph.width > atlas->width ||
            fromY + glyph.height > atlas->height) {
            throw platform::Error("A letter lies outside its picture.");
        }
        // The plain glyphs are white, so their alpha is how much of each pixel they cover.
        glyph.cover.resize(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height));
        for (int row = 0; row < glyph.height; ++row) {
            for (int column = 0; column < glyph.width; ++column) {
                glyph.cover[indexOf(column, row, glyph.width)] =
                    atlas->pixels[indexOf(fromX + column, fromY + row, atlas->width) * CHANNELS + 3];
            }
        }
        _glyphs[code] = std::move(glyph);
    }
    // glyph() falls back on this mark, so an unknown character cannot make it throw later.
    if (!_glyphs.contains(platform::REPLACEMENT_MARK)) {
        throw platform::Error("The letters have no replacement mark.");
    }
}

int Lettering::lineHeight(int reduction) const {
    // Rounds up, so a height of 41 at a reduction of 2 gives 21. The reduction must be at least 1
    // here; only draw() raises a smaller one.
    return static_cast<int>(std::ceil(_font.lineHeight() / reduction));
}

const Lettering::Glyph& Lettering::glyph(char32_t character) const {
    const auto found = _glyphs.find(character);
    return found != _glyphs.end() ? found->second : _glyphs.at(platform::REPLACEMENT_MARK);
}

// In baked pixels. `next` is 0 after the last character. Kerning is looked up for the character
// itself, even where the replacement mark is drawn for it.
double Lettering::advance(char32_t character, char32_t next) const {
    return glyph(character).advance + _font.plainSpacing() + _font.kerning(character, next);
}

int Lettering::width(std::string_view line, int reduction) const {
    const std::u32string characters = platform::decodeUtf8(line);
    double pen = 0;
    for (std::size_t index = 0; index < characters.size(); ++index) {
        pen += advance(characters[index], index + 1 < characters.size() ? characters[index + 1] : 0);
    }
    // The sum is reduced and rounded once, not per letter: two advances of 10.5 at a reduction of
    // 2 give 10.5, so 11. A negative sum counts as 0.
    return static_cast<int>(std::ceil(std::max(pen, 0.0) / reduction));
}

void Lettering::draw(platform::Bitmap& picture, std::string_view line, int x, int y, std::uint32_t colour,
                     int reduction) const {
    const std::u32string characters = platform::decodeUtf8(line);
    if (characters.empty()) {
        return;
    }
    // The line is set at the baked size first, where each glyph lands on whole pixels, and then reduced.
    struct Placed {
        // Points into _glyphs, which stays unchanged while the line is drawn.
        const Glyph* glyph;
        int x;
        int y;
    };
    std::vector<Placed> placed;
    // The bounds start at the pen's origin, so `left` and `top` end at 0 or below.
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    double pen = 0;
    for (std::size_t index = 0; index < characters.size(); ++index) {
        const Glyph& shape = glyph(characters[index]);
        // Only the position is rounded while the pen keeps its fraction, so errors do not add up:
        // advances of 10.4 put the pen at 0, 10 and 21.
        const Placed at{&shape, static_cast<int>(std::lround(pen)) + shape.left, shape.top};
        placed.push_back(at);
        left = std::min(left, at.x);
        top = std::min(top, at.y);
        right = std::max(right, at.x + shape.width);
        bottom = std::max(bottom, at.y + shape.height);
        pen += advance(characters[index], index + 1 < characters.size() ? characters[index + 1] : 0);
    }
    const int k = std::max(reduction, 1);
    // The cells must line up with the origin. With k = 2, a left edge of -3 moves to -4, so `left
    // / k` is exactly -2 and the origin still lands on `x`.
    left = floorTo(left, k);
    top = floorTo(top, k);
    // Rounds up, so a partly filled last cell is kept: from -4 to 9 with k = 2 makes 7 columns.
    const int columns = (right - left + k - 1) / k;
    const int rows = (bottom - top + k - 1) / k;
    std::vector<int> cover(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    for (const Placed& at : placed) {
        const Glyph& shape = *at.glyph;
        for (int row = 0; row < shape.height; ++row) {
            for (int column = 0; column < shape.width; ++column) {
                const int value = shape.cover[indexOf(column, row, shape.width)];
                const std::size_t cell = indexOf((at.x + column - left) / k, (at.y + row - top) / k, columns);
                // Where neighbours overlap a little, their cover adds up, to at most full below.
                cover[cell] += value;
            }
        }
    }
    // The sum of a cell whose pixels are all fully covered, 1020 for k = 2. Dividing by it
    // averages and blends in one step.
    const int full = 255 * k * k;
    const int red = static_cast<int>(colour >> 16 & 0xFF);
    const int green = static_cast<int>(colour >> 8 & 0xFF);
    const int blue = static_cast<int>(colour & 0xFF);
    for (int row = 0; row < rows; ++row) {
        const int pictureY = y + top / k + row;
        for (int column = 0; column < columns; ++column) {
            const int pictureX = x + left / k + column;
            const int amount = std::min(cover[indexOf(column, row, columns)], full);
            if (amount == 0 || pictureX < 0 || pictureY < 0 || pictureX >= picture.width ||
                pictureY >= picture.height) {
                continue;
            }
            std::uint8_t* pixel = &picture.pixels[indexOf(pictureX, pictureY, picture.width) * CHANNELS];
            for (const auto& [channel, value] : {std::pair{0, red}, std::pair{1, green}, std::pair{2, blue}}) {
                // Mixes by coverage: with `full` at 1020, an amount of 510 takes a channel of 200
                // halfway to 0, which is 100.
                pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * (full - amount) + value * amount) / full);
            }
            // The mix ignores the alpha that was there, and the pixel ends up opaque.
            pixel[3] = 255;
        }
    }
}

} // namespace desktop
