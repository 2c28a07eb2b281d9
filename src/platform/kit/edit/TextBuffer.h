#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

/// A text being edited, with its caret and selection. Places count characters, not bytes.
class TextBuffer {
public:
    /// UTF-8.
    const std::string& text() const { return _text; }
    /// Takes any text, whatever the restriction, and puts the caret at its end.
    void setText(std::string_view text);
    std::size_t length() const { return _characters.size(); }

    /// What may be typed or pasted: characters and ranges, as in "0-9a-z ."; empty allows all.
    std::string restriction;
    /// 0 for no limit.
    std::size_t maxChars = 0;

    std::size_t caret() const { return _caret; }
    std::size_t selectionBegin() const;
    std::size_t selectionEnd() const;
    bool hasSelection() const { return _anchor != _caret; }
    std::string selectedText() const;
    void select(std::size_t anchor, std::size_t caret);
    void moveCaret(std::size_t place, bool extendsSelection) { select(extendsSelection ? _anchor : place, place); }

    /// The start of the word before a place, and the end of the word after it.
    std::size_t wordStart(std::size_t place) const;
    std::size_t wordEnd(std::size_t place) const;

    /// Replaces the selection by what is allowed of `text`; when that is nothing, the selection stays.
    /// Without `allowsLineBreaks`, line breaks become blanks.
    void insert(std::string_view text, bool allowsLineBreaks);
    /// Erases the selection, or else from the caret to `place`.
    void eraseTo(std::size_t place);

private:
    void replaceSelection(std::u32string_view replacement);

    std::u32string _characters;
    std::string _text;
    std::size_t _anchor = 0;
    std::size_t _caret = 0;
};

} // namespace platform
