/*
 * Fills the scrolled content with one text object per paragraph, stacked downwards, and reports
 * their joint size as the extent to scroll.
 */
#include "platform/kit/text/ScrollText.h"

#include "platform/display/text/BitmapText.h"
#include "platform/kit/text/Markup.h"

#include <algorithm>

namespace platform {

Size ScrollText::layOutContent(Size viewport) {
    const BitmapFontTextFormat plain = formatFor(isEnabled()).resolve();
    // Measuring and arranging can both lead here, so the objects of the former pass are dropped
    // first.
    content().removeChildren();

    // A text object for each paragraph, so that only those in view are drawn.
    Size total;
    for (Paragraph& paragraph : _isMarkup ? parseMarkup(_text) : splitParagraphs(_text)) {
        BitmapFontTextFormat format = plain;
        format.size = paragraph.size.value_or(plain.size);
        format.color = paragraph.color.value_or(plain.color);
        format.align = paragraph.align.value_or(plain.align);

        const auto glyphs = content().addChild(create<BitmapText>(std::move(paragraph.text), std::move(format)));
        // The indent narrows the lines as well as shifting them. A width that is not a number
        // stays so.
        glyphs->setLayoutWidth(viewport.width - paragraph.indent, true);
        glyphs->setPosition(paragraph.indent, total.height);
        const Size size = glyphs->layout().size();
        // A text 100 wide with an indent of 20 counts as 120.
        total = {std::max(total.width, paragraph.indent + size.width), total.height + size.height};
    }
    return {givenOr(viewport.width, total.width), total.height};
}

} // namespace platform
