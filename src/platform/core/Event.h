#pragma once

#include "platform/core/Value.h"

#include <string_view>
#include <utility>

namespace platform {

class EventDispatcher;

/// Something that happened, named by a text. It lives for one dispatch, as must the text of its type.
class Event {
public:
    static constexpr std::string_view ADDED = "added";
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED = "removed";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    /// Sent to everything on a stage once per frame; its data is the seconds passed.
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    static constexpr std::string_view RESIZE = "resize";
    static constexpr std::string_view TRIGGERED = "triggered";
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view SCROLL = "scroll";

    explicit Event(std::string_view type, bool bubbles = false, Value data = {})
        : _type(type), _data(std::move(data)), _bubbles(bubbles) {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    std::string_view type() const { return _type; }
    const Value& data() const { return _data; }

    /// Who dispatched the event, and whose listener is running.
    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }

    /// The listeners of the current target still run, but the event bubbles no further.
    void stopPropagation() { _isStopped = true; }

private:
    friend class EventDispatcher;

    virtual void onUnheard() const {}

    std::string_view _type;
    Value _data;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
    bool _bubbles;
    bool _isStopped = false;
};

/// Reports a failure. Dispatching one that nobody listens for counts as an uncaught error.
class ErrorEvent : public Event {
public:
    static constexpr std::string_view ERROR = "error";
    static constexpr std::string_view IO_ERROR = "ioError";

    ErrorEvent(std::string_view type, std::string text, int errorId = 0)
        : Event(type), _text(std::move(text)), _errorId(errorId) {}

    const std::string& text() const { return _text; }
    int errorId() const { return _errorId; }

private:
    void onUnheard() const override;

    std::string _text;
    int _errorId;
};

} // namespace platform
