#pragma once

namespace platform {

class KeyboardEvent;
class TextBuffer;
class TextView;

/// Does what a key does in a text: arrows, Home and End (with Shift selecting, with Control by words or to the ends
/// of the text), Backspace, Delete, Enter, and Control with A, C, X and V. `view` must show `buffer`.
void applyEditKey(const KeyboardEvent& key, TextBuffer& buffer, const TextView& view, bool breaksLines);

bool isEnterKey(const KeyboardEvent& key);

} // namespace platform
