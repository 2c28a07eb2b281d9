/*
 * Turns plain text or simple markup into a flat list of styled paragraphs. The reader consumes one
 * tag, entity or byte at a time. Open tags form a stack in which each entry holds the complete
 * look inside it, so closing a tag just uncovers the look before. Text gathers in a current
 * paragraph until a line break or the edge of a block moves it to the result.
 */
#include "platform/kit/text/Markup.h"

#include "platform/core/Text.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

// Pairs are replaced first, or each would turn into two line breaks.
std::string withUnixLineBreaks(std::string_view text) {
    return replaceAll(replaceAll(text, "\r\n", "\n"), "\r", "\n");
}

/// The value of `name="value"` in a lower-cased tag, with either kind of quotes or none.
std::string_view attributeOf(std::string_view tag, std::string_view name) {
    // The space in front keeps "indent" from being found inside "blockindent". The 2 added below
    // skips that space and the equals sign.
    const std::size_t found = tag.find(" " + std::string(name) + "=");
    if (found == std::string_view::npos) {
        return {};
    }
    std::string_view value = tag.substr(found + name.size() + 2);
    if (value.starts_with('"') || value.starts_with('\'')) {
        value.remove_prefix(1);
    }
    return value.substr(0, value.find_first_of("\"' "));
}

/// 0 when the attribute is absent or no positive, finite number.
double lengthOf(std::string_view tag, std::string_view name) {
    const double length = textToNumber(attributeOf(tag, name));
    return length > 0 && length < INFINITE ? length : 0;
}

class MarkupReader {
public:
    std::vector<Paragraph> read(std::string_view markup) {
        while (!markup.empty()) {
            // A "<" that no ">" follows is read as ordinary text.
            const std::size_t tagEnd = markup.front() == '<' ? markup.find('>') : std::string_view::npos;
            if (tagEnd != std::string_view::npos) {
                readTag(toLowerCase(markup.substr(1, tagEnd - 1)));
                markup.remove_prefix(tagEnd + 1);
            } else {
                markup.remove_prefix(readCharacter(markup));
            }
        }
        // Keeps a last paragraph that no break has ended, without adding an empty one.
        endBlock();
        // This empties the reader, so each reader serves for one text.
        return std::move(_paragraphs);
    }

private:
    struct OpenTag {
        // An owned copy, because the lower-cased tag it comes from is gone once readTag returns.
        std::string name;
        Paragraph look;
    };

    /// Returns how many bytes were read.
    std::size_t readCharacter(std::string_view markup) {
        // The replacement is not read again: "&amp;lt;" ends as the text "&lt;", not as "<".
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> ENTITIES{
            {{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&nbsp;", " "}}};
        for (const auto& [entity, text] : ENTITIES) {
            if (markup.starts_with(entity)) {
                append(text);
                return entity.size();
            }
        }
        if (markup.front() == '\n') {
            breakLine();
        } else {
            append(markup.substr(0, 1));
        }
        return 1;
    }

    void readTag(std::string_view tag) {
        const bool isClosing = tag.starts_with('/');
        tag.remove_prefix(isClosing ? 1 : 0);
        const std::string_view name = tag.substr(0, tag.find_first_of(" /"));
        if (name == "br") {
            breakLine();
            return;
        }
        // Opening and closing tags both end the block. "<p>a</p><p>b</p>" still gives just two
        // paragraphs, since endBlock passes over empty text.
        if (name == "p" || name == "li") {
            endBlock();
        }
        if (isClosing) {
            // The innermost match is closed along with everything opened after it, so "</p>" also
            // drops a "font" left open inside. Without a match nothing changes. The base of a
            // reverse iterator lies one past its element, hence the 1 taken off.
            const auto open =
                std::find_if(_open.rbegin(), _open.rend(), [name](const OpenTag& each) { return each.name == name; });
            if (open != _open.rend()) {
                _open.erase(open.base() - 1, _open.end());
            }
            return;
        }
        _open.push_back({std::string(name), lookInside(tag)});
        if (name == "li") {
            // Comes after the push, so that the paragraph starts with the look of the item itself.
            append("- ");
        }
    }

    Paragraph look() const { return _open.empty() ? Paragraph() : _open.back().look; }

    Paragraph lookInside(std::string_view tag) const {
        Paragraph inner = look();
        // Indents add up through nesting, 20 outside and 10 inside making 30, while size, color
        // and alignment replace the outer ones.
        inner.indent += lengthOf(tag, "indent") + lengthOf(tag, "blockindent") + lengthOf(tag, "leftmargin");
        if (const double size = lengthOf(tag, "size"); size > 0) {
            inner.size = size;
        }
        if (const std::string_view color = attributeOf(tag, "color"); color.starts_with('#')) {
            // "#ff8000" is read as the hexadecimal number "0xff8000".
            inner.color = toUint32(textToNumber("0x" + std::string(color.substr(1))));
        }
        if (const std::string_view align = attributeOf(tag, "align"); !align.empty()) {
            inner.align = align == "center" ? TextAlign::Center : align == "right" ? TextAlign::Right : TextAlign::Left;
        }
        return inner;
    }

    void append(std::string_view text) {
        if (_current.text.empty()) {
            _current = look();
        }
        _current.text += text;
    }

    // Adds the paragraph even when it is empty, so two breaks in a row leave a blank line. That
    // line has no look of its own, as append sets one only with the first text.
    void breakLine() { _paragraphs.push_back(std::exchange(_current, {})); }

    void endBlock() {
        if (!_current.text.empty()) {
            breakLine();
        }
    }

    std::vector<Paragraph> _paragraphs;
    std::vector<OpenTag> _open;
    Paragraph _current;
};

} // namespace

std::vector<Paragraph> splitParagraphs(std::string_view text) {
    std::vector<Paragraph> paragraphs;
    for (std::string& line : split(withUnixLineBreaks(text), "\n")) {
        paragraphs.push_back({std::move(line)});
    }
    return paragraphs;
}

std::vector<Paragraph> parseMarkup(std::string_view markup) {
    // The converted text lives until the read is over, so the views into it hold, and the
    // paragraphs own their text.
    return MarkupReader().read(withUnixLineBreaks(markup));
}

} // namespace platform
