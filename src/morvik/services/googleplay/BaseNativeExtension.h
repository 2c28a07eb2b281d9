#pragma once

#include "platform/extension/ExtensionContext.h"

#include <memory>
#include <optional>
#include <string>

namespace morvik {

/// Wraps a native extension so that none of its failures escapes: each becomes an "error" event.
/// Its statuses are dispatched as events named by their code.
class BaseNativeExtension : public platform::EventDispatcher {
public:
    /// None, and a log line, when the device has no such extension.
    static std::shared_ptr<platform::ExtensionContext> createExtContext(std::string_view extensionID);

    explicit BaseNativeExtension(std::shared_ptr<platform::ExtensionContext> context, bool isDebugMode = false,
                                 std::string debugTag = "[Native Extension]");

    /// What the native side said when this object was made.
    bool isSupported() const { return _isSupported; }

    void dispose();

protected:
    virtual void statusHandler(platform::StatusEvent& event);

    /// None, after an "error" event, when the call fails.
    std::optional<platform::Value> call(std::string_view function, const platform::Value::List& arguments = {});

    /// Runs `action`; false, after an "error" event, when it throws.
    template <class Action>
    bool attempt(Action action) {
        try {
            action();
            return true;
        } catch (const platform::Error& error) {
            reportError(error.what());
            return false;
        }
    }

    /// An error when there is none.
    platform::ExtensionContext& context() const;
    void traceStatus(const platform::StatusEvent& event) const;
    void debugTrace(std::string_view message) const;

private:
    void reportError(const std::string& text);

    std::shared_ptr<platform::ExtensionContext> _context;
    bool _isDebugMode;
    std::string _debugTag;
    bool _isSupported = false;
};

} // namespace morvik
