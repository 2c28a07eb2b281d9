#pragma once

#include "platform/core/Event.h"
#include "platform/display/input/Touch.h"

#include <optional>
#include <span>
#include <string_view>

namespace platform {

/// Bubbles from the object touched. There is one event for each change of one touch, and one more
/// for the object that a hovering mouse has left, in which `touch()` finds nothing.
class TouchEvent : public Event {
public:
    static constexpr std::string_view TOUCH = "touch";

    explicit TouchEvent(const Touch& touch) : Event(TOUCH, true), _touch(touch) {}

    /// The touch, if it is on `object` or a descendant, and has the phase and the id where these are given.
    const Touch* touch(const DisplayObject& object, std::optional<TouchPhase> phase = {}, int id = -1) const;

private:
    const Touch& _touch;
};

/// Sent to the native stage, and then to everything on the display engine's stage that listens for it.
class KeyboardEvent : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";
    static constexpr std::string_view KEY_UP = "keyUp";

    struct Modifiers {
        bool shift = false;
        bool control = false;
        bool alt = false;
    };

    KeyboardEvent(std::string_view type, unsigned keyCode, Modifiers modifiers)
        : Event(type), _keyCode(keyCode), _modifiers(modifiers) {}
    KeyboardEvent(std::string_view type, unsigned keyCode) : KeyboardEvent(type, keyCode, Modifiers()) {}

    /// The classic virtual key codes: 8 backspace, 13 enter, 27 escape, 37 to 40 the arrows, 65 A, 112 F1.
    unsigned keyCode() const { return _keyCode; }
    Modifiers modifiers() const { return _modifiers; }

private:
    unsigned _keyCode;
    Modifiers _modifiers;
};

/// Typed characters, in UTF-8. Sent like a `KeyboardEvent`.
class TextEvent : public Event {
public:
    static constexpr std::string_view TEXT_INPUT = "textInput";

    explicit TextEvent(std::string_view text) : Event(TEXT_INPUT), _text(text) {}

    std::string_view text() const { return _text; }

private:
    std::string_view _text;
};

/// Bubbles from the object under the mouse.
class WheelEvent : public Event {
public:
    static constexpr std::string_view WHEEL = "wheel";

    explicit WheelEvent(Point notches) : Event(WHEEL, true), _notches(notches) {}

    /// Positive asks for what lies further right and further down.
    Point notches() const { return _notches; }

private:
    Point _notches;
};

} // namespace platform
