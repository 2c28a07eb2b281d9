/*
 * Turns one key press into one operation on a text buffer. The key is first tried as a caret move,
 * whose destination comes from the buffer for steps by character or word and from the view for
 * steps by line. Without a destination, it is tried as an erasure, then as a line break and last
 * as a shortcut. Moves by line read the layout of the view, so the view must be laid out for the
 * buffer's current text before the call.
 */
#include "platform/kit/edit/EditKeys.h"

#include "platform/display/input/InputEvents.h"
#include "platform/host/Clipboard.h"
#include "platform/host/Host.h"
#include "platform/kit/edit/TextBuffer.h"
#include "platform/kit/edit/TextView.h"

namespace platform {

namespace {

enum class EditKey : unsigned {
    Backspace = 8,
    Enter = 13,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Delete = 46,
    A = 'A',
    C = 'C',
    V = 'V',
    X = 'X',
};

// Stays at 0 at the start of the text, where the unsigned place would wrap round.
std::size_t placeBefore(const TextBuffer& buffer, bool byWord) {
    return byWord ? buffer.wordStart(buffer.caret()) : buffer.caret() - (buffer.caret() > 0 ? 1 : 0);
}

// May give one place past the end; select() clamps it, whether it arrives through moveCaret() or
// eraseTo().
std::size_t placeBehind(const TextBuffer& buffer, bool byWord) {
    return byWord ? buffer.wordEnd(buffer.caret()) : buffer.caret() + 1;
}

/// Where a key takes the caret; none for a key that does not move it.
std::optional<std::size_t> destinationOf(EditKey key, KeyboardEvent::Modifiers held, const TextBuffer& buffer,
                                         const TextView& view) {
    constexpr double BEYOND_THE_LINE = 1e6;

    const double lineHeight = view.layout().lineHeight();
    // The middle of the caret's line, so that one line height up or down lands well inside the
    // neighbouring line.
    const Point caret = view.pointOf(buffer.caret()) + Point{0, lineHeight / 2};
    // Such an arrow only drops the selection: with 2 to 5 selected, Left goes to 2 and Right to 5.
    const bool collapses = buffer.hasSelection() && !held.shift;
    switch (key) {
    case EditKey::Left:
        return collapses ? buffer.selectionBegin() : placeBefore(buffer, held.control);
    case EditKey::Right:
        return collapses ? buffer.selectionEnd() : placeBehind(buffer, held.control);
    case EditKey::Up:
        // With lines of 20 the middle of the first is at 10, so Up goes to the start of the text.
        return caret.y < lineHeight ? 0 : view.placeAt({caret.x, caret.y - lineHeight});
    case EditKey::Down:
        return caret.y + lineHeight > view.layout().size().height ? buffer.length()
                                                                  : view.placeAt({caret.x, caret.y + lineHeight});
    case EditKey::Home:
        return held.control ? 0 : view.placeAt({-BEYOND_THE_LINE, caret.y});
    case EditKey::End:
        return held.control ? buffer.length() : view.placeAt({BEYOND_THE_LINE, caret.y});
    default:
        return std::nullopt;
    }
}

void applyShortcut(EditKey key, TextBuffer& buffer, bool breaksLines) {
    if (key == EditKey::A) {
        buffer.select(0, buffer.length());
    } else if ((key == EditKey::C || key == EditKey::X) && buffer.hasSelection()) {
        host().clipboard().setText(buffer.selectedText());
        if (key == EditKey::X) {
            // With a selection, eraseTo() ignores the place it is given.
            buffer.eraseTo(buffer.caret());
        }
    } else if (key == EditKey::V) {
        // A clipboard without text gives "", of which insert() accepts nothing, so the selection
        // stays.
        buffer.insert(host().clipboard().text().value_or(""), breaksLines);
    }
}

} // namespace

void applyEditKey(const KeyboardEvent& key, TextBuffer& buffer, const TextView& view, bool breaksLines) {
    const auto code = static_cast<EditKey>(key.keyCode());
    const KeyboardEvent::Modifiers held = key.modifiers();
    if (const std::optional<std::size_t> place = destinationOf(code, held, buffer, view)) {
        buffer.moveCaret(*place, held.shift);
    } else if (code == EditKey::Backspace) {
        buffer.eraseTo(placeBefore(buffer, held.control));
    } else if (code == EditKey::Delete) {
        buffer.eraseTo(placeBehind(buffer, held.control));
    } else if (code == EditKey::Enter && breaksLines) {
        buffer.insert("\n", true);
    } else if (held.control && !held.alt) { // some keyboards type characters with Control and Alt
        applyShortcut(code, buffer, breaksLines);
    }
}

bool isEnterKey(const KeyboardEvent& key) {
    return static_cast<EditKey>(key.keyCode()) == EditKey::Enter;
}

} // namespace platform
