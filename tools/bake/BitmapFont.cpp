/*
 * Bakes a TrueType face into one picture sheet and an XML description of where its glyphs lie.
 * `bakeFont` reads the recipe, draws the glyphs and sorts them by height, then places each one
 * twice, outlined and plain, on rows handed out by `Shelves`. Each pair of cells is described as
 * it is placed; kerning follows, and at the end the sheet is cut to the height in use. Bad
 * settings or too many glyphs end in an error that carries the recipe's path.
 */
#include "bake/BitmapFont.h"

#include "bake/Typeface.h"

#include <algorithm>

namespace bake {

namespace {

constexpr int SHEET_WIDTH = 1024;
constexpr int MAX_SHEET_HEIGHT = 1024;
constexpr int CELL_GAP = 2;

// A missing attribute reads as empty text and so gives 0.
int hexValue(pugi::xml_attribute attribute) {
    return static_cast<int>(std::strtol(attribute.value(), nullptr, 16));
}

Pixel opaqueColour(int rgb) {
    // Each cast keeps the low eight bits: 0x06AF5D becomes 6, 175 and 93.
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb),
            255};
}

std::vector<Glyph> drawGlyphs(pugi::xml_node recipe, const Typeface& typeface) {
    std::vector<Glyph> glyphs;
    for (const pugi::xml_node range : recipe.children("characters")) {
        // Both ends belong to the range: from 41 to 5A gives the 26 capitals.
        for (int code = hexValue(range.attribute("from")); code <= hexValue(range.attribute("to")); ++code) {
            Glyph& glyph = glyphs.emplace_back(typeface.draw(code));
            glyph.advance += recipe.attribute("tracking").as_int();
            // Leaves room on each side for the outline and one clear pixel beyond it.
            glyph.pad(recipe.attribute("outline").as_int() + 1);
        }
    }
    return glyphs;
}

/// Fills the sheet row by row, like lines of text.
class Shelves {
public:
    Rect reserve(const Image& image) {
        // A new row starts at `_height`, which lies below the tallest cell so far, gap included. A
        // first cell of 100 by 40 goes to (2, 2), the next one in its row to x 104, and the next
        // row to y 44. An image too wide for any row is still given a cell, so the caller has to
        // check.
        if (_x + image.width() + CELL_GAP > SHEET_WIDTH) {
            _x = CELL_GAP;
            _y = _height;
        }
        const Rect cell{_x, _y, image.width(), image.height()};
        _x += cell.width + CELL_GAP;
        _height = std::max(_height, _y + cell.height + CELL_GAP);
        return cell;
    }

    int height() const { return _height; }

private:
    int _x = CELL_GAP;
    int _y = CELL_GAP;
    int _height = 0;
};

void describeGlyph(pugi::xml_node font, const Glyph& glyph, const Rect& outlined, const Rect& plain, int base) {
    pugi::xml_node node = font.append_child("glyph");
    node.append_attribute("code") = glyph.code;
    node.append_attribute("x") = outlined.x;
    node.append_attribute("y") = outlined.y;
    node.append_attribute("width") = outlined.width;
    node.append_attribute("height") = outlined.height;
    node.append_attribute("left") = glyph.left;
    // The glyph's top counts from the baseline and the written one from the top of the line: with
    // a base of 30, a top of -20 becomes 10.
    node.append_attribute("top") = base + glyph.top;
    node.append_attribute("advance") = glyph.advance;
    // The plain cell is written without a size, so a reader has to use the outlined cell's size
    // for both.
    node.append_attribute("plainX") = plain.x;
    node.append_attribute("plainY") = plain.y;
}

void describeKerning(pugi::xml_node font, const std::vector<Glyph>& glyphs, const Typeface& typeface) {
    // Pairs are ordered, since "AV" and "VA" may differ, and each glyph is also paired with
    // itself. Pairs with no kerning are left out. The work grows with the square of the glyph
    // count: 100 glyphs mean 10,000 look-ups.
    for (const Glyph& first : glyphs) {
        for (const Glyph& second : glyphs) {
            if (const int amount = typeface.kerning(first.code, second.code); amount != 0) {
                pugi::xml_node node = font.append_child("kerning");
                node.append_attribute("first") = first.code;
                node.append_attribute("second") = second.code;
                node.append_attribute("amount") = amount;
            }
        }
    }
}

} // namespace

BitmapFont bakeFont(const Path& recipe, const Path& trueTypeFile) {
    const pugi::xml_document document = readXml(recipe);
    const pugi::xml_node settings = document.child("font");
    const int size = settings.attribute("size").as_int();
    const int outline = settings.attribute("outline").as_int();
    const Pixel outlineColour = opaqueColour(hexValue(settings.attribute("outlineColour")));
    // Also catches a missing <font> root, whose attributes all read as 0, before the typeface is
    // opened.
    if (size <= 0 || outline < 0) {
        throw FileError(recipe, "needs a <font> root with a size and an outline");
    }

    const Typeface typeface(trueTypeFile, size);
    std::vector<Glyph> glyphs = drawGlyphs(settings, typeface);
    // Tallest first puts glyphs of like height in one row, which wastes little of the sheet. The
    // stable sort keeps equal heights in recipe order, so the layout does not vary.
    std::ranges::stable_sort(glyphs, std::greater(), [](const Glyph& glyph) { return glyph.plain.height(); });

    BitmapFont result;
    pugi::xml_node font = result.description.append_child("font");
    font.append_attribute("name") = settings.attribute("name").value();
    font.append_attribute("size") = size;
    font.append_attribute("lineHeight") = typeface.lineHeight();
    font.append_attribute("base") = typeface.ascent();
    // The advances already include `tracking`, so this is only the difference for plain text: a
    // tracking of 3 and a plain one of 1 give -2.
    font.append_attribute("plainSpacing") =
        settings.attribute("plainTracking").as_int() - settings.attribute("tracking").as_int();

    // The height in use is known only after the last glyph, so drawing goes to a canvas of the
    // greatest height first.
    Image canvas(SHEET_WIDTH, MAX_SHEET_HEIGHT);
    Shelves shelves;
    const auto place = [&](const Image& image) {
        const Rect cell = shelves.reserve(image);
        // Tested before pasting, so nothing is drawn outside the canvas. The width test is for an
        // image that even a fresh row cannot hold.
        if (cell.x + cell.width > SHEET_WIDTH || shelves.height() > MAX_SHEET_HEIGHT) {
            throw FileError(recipe, "the glyphs do not fit on one sheet");
        }
        canvas.paste(image, image.bounds(), cell.x, cell.y);
        return cell;
    };
    for (const Glyph& glyph : glyphs) {
        const Rect outlinedCell = place(glyph.outlined(outline, outlineColour));
        const Rect plainCell = place(glyph.plain);
        describeGlyph(font, glyph, outlinedCell, plainCell, typeface.ascent());
    }
    describeKerning(font, glyphs, typeface);

    // Copies just the rows in use; the bounds of the new sheet do the cropping.
    result.sheet = Image(SHEET_WIDTH, shelves.height());
    result.sheet.paste(canvas, result.sheet.bounds(), 0, 0);
    return result;
}

} // namespace bake
