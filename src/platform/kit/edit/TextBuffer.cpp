/*
 * Edits a text as single characters and keeps a UTF-8 copy of it for readers. Each change goes
 * through replaceSelection(), which swaps what lies between anchor and caret, renews the copy and
 * puts both places behind the new text. Other methods therefore select a stretch first, and
 * select() clamps it to the text.
 */
#include "platform/kit/edit/TextBuffer.h"

#include "platform/core/Text.h"

#include <algorithm>

namespace platform {

namespace {

bool separatesWords(char32_t character) {
    return character == U' ' || character == U'\n';
}

bool isControlCharacter(char32_t character) {
    return character < U' ' || character == U'\x7F';
}

/// A hyphen between two characters makes a range; elsewhere it is itself.
bool isListedIn(std::u32string_view listing, char32_t character) {
    while (!listing.empty()) {
        // In "a-z-" the last hyphen has fewer than three characters left to read, and so stands
        // for itself.
        const bool isRange = listing.size() >= 3 && listing[1] == U'-';
        if (character >= listing[0] && character <= listing[isRange ? 2 : 0]) {
            return true;
        }
        listing.remove_prefix(isRange ? 3 : 1);
    }
    return false;
}

} // namespace

void TextBuffer::setText(std::string_view text) {
    select(0, length());
    replaceSelection(decodeUtf8(text));
}

std::size_t TextBuffer::selectionBegin() const {
    return std::min(_anchor, _caret);
}

std::size_t TextBuffer::selectionEnd() const {
    return std::max(_anchor, _caret);
}

std::string TextBuffer::selectedText() const {
    return encodeUtf8(std::u32string_view(_characters).substr(selectionBegin(), selectionEnd() - selectionBegin()));
}

void TextBuffer::select(std::size_t anchor, std::size_t caret) {
    _anchor = std::min(anchor, length());
    _caret = std::min(caret, length());
}

// `place` must not exceed the length. Blanks are passed first and then the word: in "ab cd  ", 7
// goes to 5 and on to 3.
std::size_t TextBuffer::wordStart(std::size_t place) const {
    for (const bool isSeparator : {true, false}) {
        while (place > 0 && separatesWords(_characters[place - 1]) == isSeparator) {
            --place;
        }
    }
    return place;
}

std::size_t TextBuffer::wordEnd(std::size_t place) const {
    for (const bool isSeparator : {true, false}) {
        while (place < length() && separatesWords(_characters[place]) == isSeparator) {
            ++place;
        }
    }
    return place;
}

void TextBuffer::insert(std::string_view text, bool allowsLineBreaks) {
    const std::u32string listing = decodeUtf8(restriction);
    // Counted without the selection, which is about to go: 10 characters with 3 selected and a
    // limit of 10 leave room for 3.
    const std::size_t kept = length() - (selectionEnd() - selectionBegin());
    std::u32string accepted;
    for (char32_t character : decodeUtf8(text)) {
        if (character == U'\t' || (character == U'\n' && !allowsLineBreaks)) {
            character = U' ';
        }
        // A carriage return is dropped here, so that "\r\n" counts as one line break.
        const bool isText = character == U'\n' || !isControlCharacter(character);
        const bool hasRoom = maxChars == 0 || kept + accepted.size() < maxChars;
        if (isText && hasRoom && (listing.empty() || isListedIn(listing, character))) {
            accepted += character;
        }
    }
    if (!accepted.empty()) {
        replaceSelection(accepted);
    }
}

void TextBuffer::eraseTo(std::size_t place) {
    if (!hasSelection()) {
        // The stretch may lie on either side of the caret. At the end of the text it is empty, and
        // nothing is erased.
        select(_caret, place);
    }
    replaceSelection({});
}

void TextBuffer::replaceSelection(std::u32string_view replacement) {
    const std::size_t begin = selectionBegin();
    _characters.replace(begin, selectionEnd() - begin, replacement);
    _text = encodeUtf8(_characters);
    _anchor = _caret = begin + replacement.size();
}

} // namespace platform
