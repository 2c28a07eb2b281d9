#pragma once

#include "platform/core/EventDispatcher.h"

#include <memory>
#include <string>

namespace platform {

class NativeExtension;

/// A report from an extension's native side.
class StatusEvent : public Event {
public:
    static constexpr std::string_view STATUS = "status";

    StatusEvent(std::string code, std::string level)
        : Event(STATUS), _code(std::move(code)), _level(std::move(level)) {}

    const std::string& code() const { return _code; }
    const std::string& level() const { return _level; }

private:
    std::string _code;
    std::string _level;
};

/// Our side of a native extension. Its status events arrive between frames, never inside a call.
class ExtensionContext : public EventDispatcher {
public:
    /// None when the device has no extension of that id.
    static std::shared_ptr<ExtensionContext> open(std::string_view id);

    /// Use `open`.
    ExtensionContext();
    ~ExtensionContext() override;

    /// Throws an `Error` when the native side fails, and after `dispose`.
    Value call(std::string_view function, const Value::List& arguments = {});

    void dispose();

private:
    void postStatus(const std::string& code, const std::string& level);

    std::unique_ptr<NativeExtension> _native;
};

} // namespace platform
